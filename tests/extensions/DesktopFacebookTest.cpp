/*
 * Plays the part of Facebook's servers and windows for the desktop wrapper and for the client
 * beneath it. Each request lands in a scripted library, which keeps its text and its completion
 * until the test answers with succeed or fail; the wrapper's own answers then arrive in the
 * fixture's note. The vault and the library belong to the fixture, so a token saved in one run is
 * there for the next.
 */
#include "engine/base/Json.h"
#include "extensions/networks/Facebook.h"
#include "extensions/networks/desktop/FacebookMobile.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedProtectedStorage.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using namespace extensions;

/// Notes what it is asked, and keeps the newest callback for the test to answer.
struct ScriptedFacebookLibrary final : FacebookLibrary {
    struct View final : WebView {
        void assignFocus() override {}
    };

    void request(const GraphRequest& request, Completion completion) override {
        note(fmt::format("{} {} {}", request.method, request.address, toJson(request.parameters)), completion);
    }
    std::unique_ptr<WebView> createWebView(const Rect&) override { return std::make_unique<View>(); }
    void openLoginWindow(const std::string& id, WebView&, const std::string& permissions, std::string_view display,
                         Completion completion) override {
        note(fmt::format("login {} {} {}", id, permissions, display), completion);
    }
    void openShareWindow(const std::string&, WebView&, const std::string& link, Callback onClose) override {
        // Closing a share window carries no result, so the completion drops both values, and a
        // test closes the window by answering with any JSON.
        note("share " + link, [onClose](const Value&, const Value&) { onClose(); });
    }

    void note(std::string what, Completion completion) {
        asked = std::move(what);
        waiting = std::move(completion);
    }
    // The completion is taken out of waiting before it runs, because it may ask the next request
    // at once. Clearing the field afterwards would wipe the completion that this request has just
    // stored.
    void succeed(std::string_view json) { std::exchange(waiting, nullptr)(parseJson(json), nullptr); }
    void fail(std::string_view json) { std::exchange(waiting, nullptr)(nullptr, parseJson(json)); }

    std::string asked;
    Completion waiting;
};

class DesktopFacebook : public RuntimeTest {
protected:
    static Facebook& facebook() { return Facebook::getInstance(); }

    // Begins a new run over the same vault. The ports and the stage are set after the restart and
    // before init, which already uses them to look for a saved token.
    void startRun() {
        restart();
        providePort<ProtectedStorage>(vault);
        providePort<FacebookLibrary>(library);
        facebook().setStage(&runState<NativeStage>());
        facebook().init("42", note, note);
        host.step();
    }

    // A login takes two answers: the window yields the token, and the request for "me" that
    // follows yields the user's id.
    void logIn() {
        facebook().login(note, note, {"email"});
        library.succeed(R"({"access_token":"ada-token","expires_in":60})");
        library.succeed(R"({"id":"77"})");
    }

    ScriptedProtectedStorage vault;
    ScriptedFacebookLibrary library;
    std::string answer; ///< The newest, and whether a session existed then.
    const AnswerCallback note = [this](const Value& record) {
        answer = toJson(record) + (facebook().checkConnect() ? " in" : " out");
    };
};

} // namespace

TEST_F(DesktopFacebook, WithoutALibraryStartsAtOnceAndTouchesNothing) {
    providePort<ProtectedStorage>(vault);
    facebook().init("42", note);
    EXPECT_EQ(answer, R"({"status":"ok"} out)");
    // With no library there is nothing to check a token against, so the vault is not even read.
    EXPECT_EQ(vault.reads, 0);

    EXPECT_THROW(facebook().login(note, note), std::logic_error) << "there is no stage";
    EXPECT_THROW(facebook().call("replyTo"), std::logic_error);
    facebook().setStage(&runState<NativeStage>());
    facebook().login({}, note);
    EXPECT_EQ(answer, R"({"status":"error"} out)");
}

TEST_F(DesktopFacebook, ALoginLastsUntilTheLogout) {
    startRun();
    logIn();
    EXPECT_EQ(answer, R"({"accessToken":"ada-token","status":"ok"} in)");
    facebook().checkPublishPermissions(note, note);
    EXPECT_EQ(library.asked, "login 42 publish_actions touch");
    library.succeed(R"({"access_token":"wider-token","expires_in":0})");
    library.succeed(R"({"id":"77"})");

    startRun();
    // The new run checks the saved token by asking for "me" before there is a session, and it is
    // the wider token that was saved, not the first one.
    EXPECT_EQ(library.asked, R"(GET https://graph.facebook.invalid/me {"access_token":"wider-token"})");
    library.succeed(R"({"id":"77"})");
    EXPECT_EQ(facebook().getMe()["id"], "77");
    facebook().checkPublishPermissions(note, note);
    EXPECT_FALSE(library.waiting) << "the permission is remembered";
    facebook().init("42", note);
    EXPECT_EQ(answer, R"({"statusInfo":"Already Inited","status":"ok"} in)");

    facebook().logout();
    EXPECT_THAT(library.asked,
                testing::HasSubstr(R"(logout.php {"confirm":1,"next":null,"access_token":"wider-token"})"));
    EXPECT_TRUE(vault.records.empty() && facebook().getMe().isNone());
}

TEST_F(DesktopFacebook, ARefusedTokenIsDroppedFirstButAnUncheckedOneIsKept) {
    startRun();
    logIn();
    // A login leaves two records. The plain "offline" keeps both, while an error object from the
    // server removes them. The order of the pairs matters: the second run needs the token that the
    // first one kept.
    for (const auto& [failure, recordsLeft] : {std::pair(R"("offline")", 2), {R"({"error":{"code":190}})", 0}}) {
        startRun();
        library.fail(failure);
        EXPECT_EQ(answer, R"({"status":"ok"} out)");
        EXPECT_EQ(vault.records.size(), recordsLeft);
    }
}

TEST_F(DesktopFacebook, TurnsCallsIntoGraphRequestsAndWindows) {
    const struct {
        std::string method;
        std::optional<std::string> fields;
        std::string request;
    } calls[] = {
        {"me/friends?fields=a,b&bare&x=1=2", {}, R"(GET https://graph.facebook.invalid/me/friends {"fields":"a,b",)"},
        {"me?a=1?b=2", {}, "GET https://graph.facebook.invalid/me {"},
        {"/me/feed?a=1", R"({"link":"l"})", R"(POST https://graph.facebook.invalid/me/feed?a=1 {"link":"l",)"},
    };
    startRun();
    logIn();
    for (const auto& [method, fields, request] : calls) {
        facebook().customGraphRequest(method, fields, note, note);
        EXPECT_EQ(library.asked, request + R"("access_token":"ada-token"})");
        // An answer that is a list is wrapped under "data", so that the status has an object to
        // stand in.
        library.succeed("[1]");
        EXPECT_EQ(answer, R"({"data":[1],"status":"ok"} in)");
    }
    facebook().share("a?b=(é)", note);
    // The link is escaped byte by byte in UTF-8, hence two codes for the one accented letter,
    // while the parentheses stay as they are.
    EXPECT_EQ(library.asked, "share a%3Fb%3D(%C3%A9)");
    library.succeed("{}");
    EXPECT_EQ(answer, R"({"status":"ok"} in)");
}

TEST_F(DesktopFacebook, TheClientPagesAndQueriesWithItsSession) {
    startRun();
    FacebookMobile client;
    client.init(
        "42", [](const Value&) {}, "t");
    // A client that is handed a token asks for the user first, and the session takes its uid from
    // this answer.
    library.succeed(R"({"id":"77"})");
    EXPECT_EQ(client.getSession().value().uid(), "77");

    Value result;
    const auto keep = [&](const Value& found, const Value&) { result = found; };
    client.setLocale("de_DE");
    client.fqlQuery("uid={id}", keep, Value::object({{"id", 5}}));
    EXPECT_THAT(library.asked, testing::EndsWith(R"(/method/fql.query {"query":"uid=5","format":"json",)"
                                                 R"("access_token":"t","locale":"de_DE"})"));
    // The last argument picks what the callback gets out of all the result sets, here the first,
    // so result becomes the object with the paging and not the list around it.
    client.fqlMultiQuery(Value::object({{"a", "q"}}), keep, [](const Value& sets) { return sets[0]; });
    library.succeed(R"([{"paging":{"next":"https://next.invalid/"}}])");
    ASSERT_TRUE(FacebookMobile::hasNext(result) && !FacebookMobile::hasPrevious(result));
    client.nextPage(result, keep);
    EXPECT_THAT(library.asked, testing::StartsWith("GET https://next.invalid/ "));
    // There is no previous page to ask for, so keep is called at once with nothing, without
    // waiting for the library.
    client.previousPage(result, keep);
    EXPECT_TRUE(result.isNone());
}

} // namespace rollgrave::test

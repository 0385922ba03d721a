/*
 * Drives the social layer against two scripted web back ends and checks what commands and the page
 * get back. In the first fixture the test object is itself the SDK: it notes what it is asked for,
 * keeps the answer handler and calls that handler when a test chooses. In the second a separate
 * backend posts its replies through a scope, so results arrive later and the tests use `ask`
 * instead of `send`. Both fixtures provide their port before they call `Social::init`.
 */
#include "core/log/Log.h"
#include "engine/runtime/Scope.h"
#include "social/SocialTest.h"
#include "social/adapter/actions/GeneralActions.h"
#include "social/adapter/actions/PaymentActions.h"
#include "social/adapters/web/sdk/BigFishSdk.h"
#include "social/adapters/web/sdk/YahooBackend.h"
#include "support/ExpectedProblems.h"
#include "support/ScriptedPage.h"

namespace rollgrave::test {
namespace {

using namespace social;
using testing::ElementsAre;

class BigFish : public SocialTest, public BigFishSdk {
protected:
    // The members, the scripted page among them, are built before this body runs, so `init`
    // already finds the page and the port. `start` and the three first requests reach the
    // overrides below even during construction, because the object already has this class's type
    // here.
    BigFish() {
        providePort<BigFishSdk>(*this);
        Social::init(root, "", "", "", [this] { ++timesReady; });
    }

    void start(Handler onAnswer, Handler) override { answer = std::move(onAnswer); }
    void getProducts() override { asked.emplace_back("products"); }
    void getWrappingID() override { asked.emplace_back("wrapping"); }
    void getUserInfo() override { asked.emplace_back("user"); }
    void purchase(const std::string& productId) override { asked.push_back("buy " + productId); }

    // Plays the SDK's answer about the player. The session text "S" given here comes back later in
    // the result of a completed purchase.
    void namePlayer(const std::string& token) {
        answer("getUserInfo", Value::object({{"userToken", token}, {"userName", "Ada"}, {"sessInfo", "S"}}));
    }
    // Gives the other two answers that readiness waits for; an empty product list is enough.
    void nameWares() {
        answer("getProducts", Value::array());
        answer("getWrappingID", Value::object({{"wrappingID", "W"}}));
    }

    ScriptedPage& page = ScriptedPage::provide(Value::object({{"sn", "bf"}}));
    Handler answer;
    std::vector<std::string> asked;
    int timesReady = 0;
};

TEST_F(BigFish, IsReadyOnceWhenTheSdkHasNamedPlayerAndWares) {
    EXPECT_THAT(asked, ElementsAre("products", "wrapping", "user"));
    // Answers without a payload must neither count towards readiness nor break the handler,
    // whether the method is known or not.
    for (const char* method : {"getUserInfo", "getWrappingID", "purchaseComplete", "other"}) {
        answer(method, nullptr);
    }
    // A player token of "1" does not count as a player, so even with the wares named the game is
    // not ready. The wares stay known: the real token below completes the set without a second
    // `nameWares`.
    namePlayer("1");
    nameWares();
    EXPECT_EQ(timesReady, 0);

    namePlayer("player-token");
    // The repeated answer must not report readiness again, nor send the page a second `setUID`.
    namePlayer("player-token");
    EXPECT_EQ(timesReady, 1);
    EXPECT_THAT(page.calls, ElementsAre(R"(setUID ["player-token"])"));
    EXPECT_EQ(Social::uid(), "player-token");
    EXPECT_EQ(Social::authKey(), "1");
    EXPECT_EQ(send(UserInfo()).result().profile()->fname(), "Ada");

    core::log("api.php?uid=" + Social::uid());
    EXPECT_TRUE(printed("api.php?uid=***"));
}

TEST_F(BigFish, OutcomesGoToTheOldestPurchaseThatReallyStarted) {
    namePlayer("player-token");
    nameWares();
    // Drops the three start-up requests, so that the check below sees purchases only.
    asked.clear();
    // Bound by reference, because the outcomes of the two real purchases are filled in only when
    // the SDK answers further down.
    const Outcome& nameless = send(Payment("", "", ""));
    const Outcome& first = send(Payment("", "", "1"));
    const Outcome& second = send(Payment("", "", "2"));
    // A payment without a product id fails at once and does not reach `purchase`. It takes no
    // place in the queue either, so the next answer belongs to product "1".
    EXPECT_EQ(nameless.errorType(), "unknown_error");
    EXPECT_THAT(asked, ElementsAre("buy 1", "buy 2"));

    // Closing the window fails the oldest open purchase, "1", and leaves "2" waiting. The
    // completion that follows therefore goes to "2", with `sessInfo` added to the SDK's own data.
    answer("purchaseWIndowClosed", nullptr);
    EXPECT_EQ(first.errorType(), "unknown_error");
    EXPECT_FALSE(second.isAnswered());
    answer("purchaseComplete", Value::object({{"order", 4}}));
    EXPECT_EQ(second.result().value(), Value::object({{"order", 4}, {"sessInfo", "S"}}));
}

/// Answers each call on the next turn; that named by `failing` with an error.
struct ScriptedYahoo final : YahooBackend, YahooBackend::Client, std::enable_shared_from_this<ScriptedYahoo> {
    // Compares `call` with `failing` when the call is made, not when the reply runs, so changing
    // `failing` afterwards does not alter a reply already posted. With `failing` set to "refresh",
    // that call posts `onError` with the message "no" and "loadProfiles" still succeeds.
    void reply(std::string_view call, Callback onSuccess, FailureCallback onError) {
        scope.post(call == failing ? std::bind_front(onError, Value::object({{"message", "no"}})) : onSuccess);
    }

    void setUseSecureApiRequests(bool secure) override { isSecure = secure; }
    void authenticate(const Credentials& given, std::function<void(std::shared_ptr<YahooBackend::Client>)> onSuccess,
                      FailureCallback onError) override {
        credentials = given;
        // The backend hands itself out as the client. `shared_from_this` needs a `shared_ptr` to
        // own the object already, which the fixture's `make_shared` provides.
        reply(
            "authenticate", [this, onSuccess] { onSuccess(shared_from_this()); }, onError);
    }
    void refresh(Callback onSuccess, FailureCallback onError) override { reply("refresh", onSuccess, onError); }
    User myProfile() const override { return {"7", "Ada", "http://p"}; }
    // The photo is not a web address; the test expects the profile to show an empty photo instead.
    std::vector<User> friends() const override { return {{"1", "Bo", "file:///etc/passwd"}}; }
    bool isBlocked(const std::string& userId) const override { return userId == "13"; }
    void loadProfiles(const std::vector<std::string>& userIds, std::function<void(const std::vector<User>&)> onSuccess,
                      FailureCallback onError) override {
        // Captures by copy, since the parameters are references that may be gone by the time the
        // reply runs. Only the first id is answered, so at least one must be asked for.
        reply(
            "loadProfiles",
            [=] {
                onSuccess({{userIds.at(0), "", ""}});
            },
            onError);
    }
    void refreshRequests(Callback onSuccess, FailureCallback onError) override {
        reply("refreshRequests", onSuccess, onError);
    }
    std::vector<GameRequest> waitingRequests() const override {
        // Chosen so that one inviter is right: "giver" has the highest number but is no invite,
        // "early" has a lower one than the other invites, and of the two at 9 the earlier in the
        // list, "first", wins.
        return {{"a", "invite", 5, "early"},
                {"b", "invite", 9, "first"},
                {"c", "invite", 9, "second"},
                {"d", "gift", 20, "giver"}};
    }
    void removeRequests(const std::vector<GameRequest>& requests) override { removed = requests.size(); }
    void sendRequest(const std::string& type, const Value& data, const std::vector<std::string>& recipients,
                     Callback onSuccess, FailureCallback onError) override {
        // Noted before the reply, so a request that is made to fail is recorded too.
        sent = type + " " + toJson(data) + " " + join(recipients, " ");
        reply("sendRequest", onSuccess, onError);
    }

    std::string failing;
    bool isSecure = false;
    Credentials credentials;
    std::size_t removed = 0;
    std::string sent;
    Scope scope;
};

class Yahoo : public SocialTest {
protected:
    Yahoo() {
        providePort<YahooBackend>(backend);
        Social::init(root, "", "", "", {}, Value::object({{"sn", "yh"}, {"app_id", "9"}, {"token", "T"}}));
    }

    std::shared_ptr<ScriptedYahoo> backend = std::make_shared<ScriptedYahoo>();
};

TEST_F(Yahoo, LogsInFindsTheInviterAndServesFromTheBackend) {
    EXPECT_EQ(ask(UserInfo()).result().profile()->fname(), "Ada");
    EXPECT_TRUE(backend->isSecure);
    // Joins two fields in one check: game id "9" from `app_id`, then connection id "public".
    EXPECT_EQ(backend->credentials.gameId + backend->credentials.connectionId, "9public");
    EXPECT_EQ(backend->credentials.arguments, Value::object({{"userToken", "T"}}));
    EXPECT_EQ(Social::flashVarsReferrer(), "first");
    // All four requests are removed, the gift and the losing invites included.
    EXPECT_EQ(backend->removed, 4u);

    EXPECT_TRUE(Social::adapter()->isBlockedUser("13"));
    EXPECT_EQ(ask(AppFriendsInfo(5, 9)).result().profiles().page.at(0).photo(), "");
    EXPECT_EQ(ask(Users({"4"})).result().users().at(0).uid(), "4");
    // The recipients go in as one comma-separated text and reach the backend as two ids.
    EXPECT_TRUE(ask(SocialRequest("Hi", "1,2")).result().truthy());
    EXPECT_EQ(backend->sent, R"(socialrequest {"message":"Hi"} 1 2)");
}

TEST_F(Yahoo, FailuresOfTheBackendFailTheCommandExceptThatOfTheRequests) {
    // Takes the command by value as `auto` because each call passes a different command type. The
    // backend keeps failing at the named call until the next use names another.
    const auto errorWhen = [&](const char* call, auto command) {
        backend->failing = call;
        return ask(command).errorType();
    };
    // The order matters: this must be the first login attempt, so that the next line finds no
    // client and "13" is not yet blocked. Naming "refresh" afterwards lets authentication succeed
    // on a new attempt.
    EXPECT_EQ(errorWhen("authenticate", UserInfo()), "socialnetwork_error");
    EXPECT_FALSE(Social::adapter()->isBlockedUser("13"));
    EXPECT_EQ(errorWhen("refresh", UserInfo()), "socialnetwork_error");
    // Failing to fetch requests does not fail the command; it only leaves the referrer empty.
    EXPECT_EQ(errorWhen("refreshRequests", UserInfo()), "no error");
    EXPECT_EQ(Social::flashVarsReferrer(), "");
    EXPECT_EQ(errorWhen("loadProfiles", Users({"4"})), "socialnetwork_error");
    EXPECT_EQ(errorWhen("sendRequest", SocialRequest("Hi", "1")), "socialnetwork_error");
    expectProblems(host, {"Error getting user info", "Error getting users", "Error refreshing user info",
                          "social Request Failed"});
}

} // namespace
} // namespace rollgrave::test

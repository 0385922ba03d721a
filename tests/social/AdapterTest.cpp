/*
 * Checks how the social layer passes a command to the handler of the current adapter and brings
 * the answer back. A probe adapter, whose answers name the handler that was reached, is used for
 * dispatching, page calls and network checks; the built-in local adapter is used for friends,
 * profiles and payments. Launching an adapter makes it the current one for the static Social
 * calls, so a test can swap adapters halfway. Commands go out through send(), whose outcome tells
 * whether an answer came and holds the result or the errors.
 */
#include "core/log/Log.h"
#include "social/SocialTest.h"
#include "social/adapter/AdapterBuilder.h"
#include "social/adapter/actions/AdvertisingActions.h"
#include "social/adapter/actions/PaymentActions.h"
#include "social/adapter/actions/PortalActions.h"
#include "support/ScriptedPage.h"

namespace rollgrave::test {

namespace {

using namespace social;
using testing::ElementsAre;

/// Answers with the name of the handler that a command reached.
class ProbeAdapter final : public AbstractAdapter {
public:
    // The handlers are added after the base class has been constructed, so they come behind the
    // entries it already has. The one for UserInfo is therefore never reached, which its "late
    // entry" answer would reveal.
    ProbeAdapter(EventDispatcher& root, Value parameters) : AbstractAdapter(root, "Probe", std::move(parameters)) {
        addActionsHandlers({answering<UserInfo>("late entry"), answering<PurchaseAction>("purchase"),
                            answering<FBViralGraph>("viral")});
        // The page later asks for the player's name, which is put together from these two parts.
        userProfile_ = Profile({.fname = "Ada", .sname = "Bones"});
    }

    // Lets a test choose the network behind the key through a launch parameter.
    std::string innerSN() const override { return parameter("inner"); }

private:
    // Makes a handler for one command class. The name is captured by copy, since the handler
    // outlives this call.
    template <class Command>
    static SocialActionHandler answering(std::string name) {
        return SocialActionHandler::of<Command>(
            [name](const SocialActionWrapper& wrapper) { wrapper.onComplete(name); });
    }

    void userInfo(const SocialActionWrapper& wrapper) override { wrapper.onComplete("hook"); }
    // Hands back the requested uids as raw records, which then pass through profileOf below. That
    // lets a test decide by the uids alone which records are good.
    void users(const SocialActionWrapper& wrapper) override {
        wrapper.onComplete(arrayOf(Value::arrayOf(wrapper.action<Users>().uids)));
    }
    // An empty record throws, standing for one that cannot be read. The list of users leaves out
    // such a record and keeps the others.
    Profile profileOf(const Value& record) const override {
        return record.truthy() ? Profile({.uid = record.toText()}) : throw std::runtime_error("no id");
    }
};

class Adapters : public SocialTest {
protected:
    // Replaces the current adapter by a new probe, without going through Social::init and its
    // choice of a network by key. It may be called repeatedly in a test.
    void useProbe(Value parameters = {}) {
        AdapterBuilder::instance().launch(std::make_shared<ProbeAdapter>(root, std::move(parameters)),
                                          Social::setAdapter);
    }

    // The flag has to be set before init, which is where the adapter gets chosen. The addresses
    // can stay empty because the local adapter answers by itself.
    void useLocal(Value parameters = Value::object()) {
        AdapterBuilder::instance().localAdapter = true;
        Social::init(root, "", "", "", {}, std::move(parameters));
    }

    // Joins the uids without a separator, which is readable only while each is a single character.
    static std::string uidsOf(const std::vector<Profile>& profiles) {
        std::string uids;
        for (const Profile& profile : profiles) {
            uids += profile.uid();
        }
        return uids;
    }
};

} // namespace

TEST_F(Adapters, ACommandGoesToTheFirstEntryOfItsClass) {
    useProbe();
    EXPECT_EQ(send(UserInfo()).result().value(), "hook");
    // A Subscription reaches the handler registered for PurchaseAction, so an entry also serves
    // the kinds of its class. The viral entry, in contrast, does not catch an FBOpenGraph two
    // lines on.
    EXPECT_EQ(send(Subscription("name", "text", "1")).result().value(), "purchase");
    EXPECT_EQ(send(FBViralGraph("win", "level")).result().value(), "viral");
    EXPECT_FALSE(send(FBOpenGraph("win", "level")).isAnswered());
    // A command without a handler stays unanswered instead of failing; the printed line is the
    // only sign of it.
    EXPECT_FALSE(send(Invite()).isAnswered());
    EXPECT_TRUE(printed("[IAdapter] Probe has no implementation for [SnAction] Invite"));
    // The empty uid in the middle makes profileOf throw, and the two others still arrive in their
    // order.
    EXPECT_EQ(uidsOf(send(Users({"1", "", "3"})).result().users()), "13");
}

// Goes through the page commands twice, first with no page and then with a scripted one. Without a
// page ReloadPage fails, CheckCommunity stays unanswered, and ContactSupport, sent without a
// callback, has its error printed.
TEST_F(Adapters, PageCommandsNeedAPage) {
    useProbe();
    EXPECT_EQ(send(ReloadPage()).errorType(), "unknown_error");
    EXPECT_FALSE(send(CheckCommunity()).isAnswered());
    Social::request(ContactSupport());
    EXPECT_TRUE(printed("Error: Error: unknown_error  Object: "));

    // The probe is launched anew once the page is there. The uid given here is the one that a
    // WallPost takes when its maker passes none.
    auto& page = ScriptedPage::provide(Value::object({{"uid", "page user"}}));
    useProbe();
    EXPECT_EQ(send(ReloadPage()).result().value()["result"], true);
    send(ContactSupport());
    send(CheckCommunity());
    EXPECT_THAT(page.calls, ElementsAre("reloadPage() []", "contactSupport() []", "isMember []"));
    EXPECT_EQ(WallPost("a", "b").uid, "page user");

    core::log("a line for the page");
    // From here the direction is reversed: the page calls functions that the game offers to it.
    // The name is that of the probe's own profile.
    EXPECT_THAT(page.callGame("onGetLogString").toText(), testing::HasSubstr("a line for the page"));
    EXPECT_EQ(page.callGame("getName"), "Ada Bones");
    EXPECT_EQ(page.callGame("getScreenshot"), "ODA=");
}

// The callback fails the test if it is ever called, since a start with an unknown key must not
// report itself complete. The three texts are joined before the comparison, so each of them has to
// be empty.
TEST_F(Adapters, AnUnknownNetworkKeyNeverCompletesAndRequestsAreOnlyLogged) {
    Social::init(
        root, "https://game.test/", "api.php", "salt", [] { FAIL(); }, Value::object({{"sn", "nowhere"}}));
    EXPECT_FALSE(send(UserInfo()).isAnswered());
    Social::request("script.php");
    EXPECT_EQ(Social::network() + Social::serverUid() + Social::domain(), "");
    EXPECT_TRUE(printed(
        "Wrong Social Network param in FlashVars\nAdapter isn't initialized\nServiceProvider isn't initialized"));
}

TEST_F(Adapters, ANetworkThatAHostAddsMakesItsAdapterAndAKnownKeyKeepsItsOwn) {
    // A maker that fails the test when it is used. Adding it under a key that is already taken
    // must have no effect, be it one added by a host or a built-in one.
    const auto refuse = [](EventDispatcher&, const Value&, const AdapterBuilder::AdapterCallback&) { ADD_FAILURE(); };
    EXPECT_FALSE(AdapterBuilder::knows("probe"));
    AdapterBuilder::addNetwork(
        "probe", [](EventDispatcher& root, const Value& parameters, AdapterBuilder::AdapterCallback onComplete) {
            // The callback is passed on to launch, so the start completes through the same path as
            // that of a built-in network.
            AdapterBuilder::instance().launch(std::make_shared<ProbeAdapter>(root, parameters), std::move(onComplete));
        });
    AdapterBuilder::addNetwork("probe", refuse);
    AdapterBuilder::addNetwork("msrv", refuse);
    EXPECT_TRUE(AdapterBuilder::knows("probe"));
    Social::init(root, "https://game.test/", "api.php", "salt", {}, Value::object({{"sn", "probe"}}));
    EXPECT_EQ(send(UserInfo()).result().value(), "hook");
}

TEST_F(Adapters, SomeCapabilitiesDependOnTheNetworkBehindTheKey) {
    // The inner network alone does not decide. With "fb" behind it, msrv and and_ru count as
    // Facebook but site does not; with "vk" behind it, ios counts as VK but msrv does not. Posting
    // to friends is possible under msrv with either, and under site only with "fb".
    const struct {
        std::string_view key, inner;
        bool facebook, vk, canPost;
    } cases[] = {
        {"", "", false, false, true},        {"msrv", "fb", true, false, true},    {"msrv", "vk", false, false, true},
        {"ios", "vk", false, true, false},   {"and_ru", "fb", true, false, false}, {"site", "fb", false, false, true},
        {"site", "dg", false, false, false},
    };
    for (const auto& [key, inner, facebook, vk, canPost] : cases) {
        useProbe(Value::object({{"sn", key}, {"inner", inner}}));
        EXPECT_EQ(std::tuple(Social::isFacebookApi(), Social::isVKApi(), Social::canPostToFriends()),
                  std::tuple(facebook, vk, canPost))
            << key << " " << inner;
    }
}

TEST_F(Adapters, FacebookRequestsAreGroupedByName) {
    // Takes the uid first, while the text in rq_params has the request id first: "r1,u1,a" becomes
    // uid u1 and r_id r1 under the name a.
    const auto request = [](const char* uid, const char* id) { return Value::object({{"uid", uid}, {"r_id", id}}); };
    // Requests are divided by "#" and their fields by commas. The entry "broken" lacks the fields
    // and is skipped without losing the one after it. Both requests named a end up in one list, in
    // the order of the text.
    Value parameters = Value::object({{"sn", "fb"}, {"rq_params", "r1,u1,a#r2,u2,b#broken#r3,u3,a"}});
    useProbe(parameters);
    EXPECT_EQ(Social::requestParams(), Value::object({{"a", Value::array({request("u1", "r1"), request("u3", "r3")})},
                                                      {"b", Value::array({request("u2", "r2")})}}));
    // The same parameters under another network key give null, not an empty object.
    useProbe(parameters.set("sn", "vk"));
    EXPECT_TRUE(Social::requestParams().isNull());
}

TEST_F(Adapters, TheLocalAdapterPagesItsMadeUpFriends) {
    // Uid 2 is in both lists but must appear once in the joined list of friends, which is 1 to 5.
    // The lists are set before the adapter starts.
    AdapterBuilder::instance().localAppFriendsOf({1, 2}, {"one.png"});
    AdapterBuilder::instance().localFriendsOf({2, 3, 4, 5}, {"first.png", "second.png"});
    useLocal();
    // Count, page, expected uids, and whether a further page exists. Pages count from 1, so page 2
    // of size 2 skips two friends and gives 3 and 4. A count of 0 means all friends whatever the
    // page. A page filled exactly by the last friend has no next one, a page past the end is
    // empty, and page 0 is empty but has a next.
    const std::tuple<int, int, std::string_view, bool> cases[] = {{0, 3, "12345", false}, {2, 2, "34", true},
                                                                  {2, 3, "5", false},     {2, 4, "", false},
                                                                  {5, 1, "12345", false}, {2, 0, "", true}};
    for (const auto& [count, page, uids, hasNextPage] : cases) {
        const Profiles answer = send(FriendsInfo(count, page)).result().profiles();
        EXPECT_EQ(uidsOf(answer.page), uids) << count << " on page " << page;
        EXPECT_EQ(answer.hasNextPage, hasNextPage) << count << " on page " << page;
    }
    EXPECT_EQ(uidsOf(send(AppFriendsInfo()).result().profiles().page), "12");

    const std::vector<Profile> friends = send(FriendsInfo()).result().profiles().page;
    // The two pictures take turns: uid 4 gets the second and uid 5 the first again.
    EXPECT_EQ(friends[3].gender() + " " + friends[3].photoBig(), "female second.png");
    EXPECT_EQ(friends[4].gender() + " " + friends[4].photoSmall(), "unknown first.png");
}

TEST_F(Adapters, TheLocalAdapterPretendsToBeANetwork) {
    // The parameters play the part of what a network would pass, and the made-up profiles are
    // built from them.
    useLocal(Value::object({{"uid", "7"}, {"image", "me.png"}, {"auth_key", "key7"}, {"locale", "de"}}));
    EXPECT_EQ(Social::network() + " " + Social::serverUid() + " " + Social::locale(), "local 7 de");
    EXPECT_EQ(Social::provider(), nullptr);
    EXPECT_TRUE(send(UserInfo()).result().profile().value().fbPromo());
    EXPECT_EQ(send(UserInfo("9")).result().profile().value().fname(), "9");
    // In a made-up user the second name is the position in the request, counted from 0, and the
    // picture is the player's own.
    const Profile second = send(Users({"8", "9"})).result().users().at(1);
    EXPECT_EQ(second.sname() + " " + second.photo(), "1 me.png");

    EXPECT_TRUE(send(Payment("Coins", "A heap", "12", 3)).result().truthy());
    EXPECT_TRUE(printed("  \"pid\": \"12\",\n"));
    EXPECT_EQ(send(Advertising(Advertising::SHOW)).result().value()["data"], "complete");
    // Unlike Advertising, the preroll is answered through an error, whose object carries the data.
    EXPECT_EQ(send(AdvertisingPreroll()).errors.at(0).object["data"], "local");

    const Value pricepoints = send(FBMobilePricepoints()).result().value();
    EXPECT_THAT(pricepoints.keys(), ElementsAre("PA", "PY", "US"));
    // The payment reads its amounts and its id from the chosen pricepoint. Only the length of the
    // id is compared, and the position is an "m" with the 3 passed here.
    const FBMobilePayment dearest("Coins", "A heap", pricepoints["US"][30], 1, 3, "1");
    EXPECT_EQ(std::tuple(dearest.payerAmount, dearest.payoutBaseAmount, dearest.pricepointId.size(), dearest.position),
              std::tuple(50.0, 39.91, 88u, "m3"));
}

} // namespace rollgrave::test

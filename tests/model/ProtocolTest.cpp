/*
 * Checks both directions of the server protocol: the arguments and touch locks of outgoing
 * queries, and what AMF::read() does with incoming answers. Queries land in server->waiting, where
 * a test inspects them and then completes, fails or drops them to follow their locks and
 * callbacks. Answers are passed in as encoded bytes or as ready Values, and that difference
 * decides whose clock counts on a phone. The last test needs no player and compares the purchase
 * data parser with the JSON parser.
 */
#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "engine/base/Amf3.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "model/ModelTest.h"
#include "model/ports/Analytics.h"
#include "model/protocol/PurchaseData.h"
#include "model/protocol/Queries.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {

using namespace model;
using Protocol = ModelTest;

TEST_F(Protocol, EachActionSendsItsArgumentsAndLocksOnlyWhenItChangesThePlayer) {
    const ShopItem position(9, "", {item(BOOST), 1}, {{item(MONEY), 5}});
    const PlayReport play{
        .levelId = 501, .offerId = 1001, .result = 1, .areaId = 7, .stars = 2, .score = 150, .tickets = 4, .keys = 1};
    // Each row names the call, the action and arguments it must produce, and the number of locks
    // held while it waits. Calls that change the player hold one; those that fetch data or report
    // hold none. In mapend, stars and score travel together as "2:150".
    const struct {
        Callback send;
        const char* action;
        const char* get;
        int locks;
    } cases[]{
        {[] { Queries::gameStart({.levelId = 3}, {}); }, "mapstrt", R"({"lvl": 3})", 1},
        {[&] { Queries::gameEnd(play, {}); }, "mapend",
         R"({"lvl": 501, "offer": 1001, "rs": 1, "area": 7, "score": "2:150", "tickets": 4, "keys": 1})", 1},
        {[&] { Queries::itemBuy(position, 2, {}); }, "itembuy", R"({"shopid": 9, "count": 2})", 1},
        {[] { Queries::itemUse(item(KEY), 2, {}); }, "itemuse", R"({"itemid": 2, "cnt": 2})", 1},
        {[] { Queries::getLang("ru", {}); }, "getdata", R"({"data": "lang_ru.amf"})", 0},
        {[] { Queries::getLevelsTo({}); }, "getdata", R"({"data": "levels_to.amf"})", 0},
        {[] { Queries::changeGroup(3, {}); }, "changegrp", R"({"grp": 3})", 0},
        {[] { Queries::getBackendServer(true, {}); }, "server", R"({"noparts": 1})", 0},
        {[] { Queries::saveUserName(); }, "uname",
         R"({"sex": 2, "birthday": "", "avatar": "", "email": "", "cur": "USD"})", 0},
    };
    for (const auto& [send, action, get, locks] : cases) {
        send();
        ASSERT_THAT(server->actions(), ElementsAre(action));
        EXPECT_EQ(server->waiting[0].getArgs(), parseJson(get));
        EXPECT_EQ(core::Game::touchLockCount(), locks) << action;
        // Answering empties the queue and releases the lock, so the next row starts from zero.
        server->answer("{}");
    }
}

TEST_F(Protocol, AQueryReleasesItsOwnLockOnceOnEveryOutcome) {
    // A lock held by someone else for the whole test. The count must never fall below 1, or a
    // query has released more than its own.
    const core::TouchLock anothers = core::Game::touchLock();
    const social::SocialError down(social::SocialError::NETWORKING_ERROR);

    Queries::getFriends({"1"}, {});
    server->take().onError(down);
    EXPECT_EQ(core::Game::touchLockCount(), 1);

    int locksInCallback = 0;
    // With three queries waiting the count is 4. The callback sees 3, so a query gives up its lock
    // before it calls back.
    Queries::freeAbilityUse([&](const Value&) { locksInCallback = core::Game::touchLockCount(); });
    Queries::freeAbilityUse({});
    Queries::freeAbilityUse({});
    server->waiting[0].onComplete({});
    EXPECT_EQ(locksInCallback, 3);
    server->waiting[1].onError(down);
    // The same query fails twice on purpose; the second time must release nothing. What remains is
    // the outer lock and the third query's.
    server->waiting[1].onError(down);
    EXPECT_EQ(core::Game::touchLockCount(), 2);
    // Dropping a query that was never answered also releases its lock.
    server->clearQueue();
    EXPECT_EQ(core::Game::touchLockCount(), 1);
    expectProblems(host, {"Error query Error: networking_error"});
}

TEST_F(Protocol, APurchaseBodyIsANamedArrayThatItsReferenceCannotOverwrite) {
    bool failed = false;
    // The reference brings its own "sign", which must lose to the real argument, while its bk_lvl
    // has to get through.
    Queries::checkPayment("signature", "receipt", parseJson(R"({"bk_lvl": 3, "sign": "forged"})"), {},
                          [&] { failed = true; });
    auto query = server->take();
    const Value body = decodeAmf3(query.postArgs().bytes());

    EXPECT_TRUE(body.isArray());
    EXPECT_THAT((std::vector{body["bk_lvl"], body["sign"], body["data"]}), ElementsAre(3, "signature", "receipt"));
    EXPECT_EQ(query.getQuery()->idleTimeout, 30000);
    // The failure callback must run when the query itself fails.
    query.onError(social::SocialError("down"));
    EXPECT_TRUE(failed);
    expectProblems(host, {"Error query Error: down"});
}

TEST_F(Protocol, ReportsObeyTheirSwitches) {
    // Switches off the window log, so "winOpen" below is not sent. An empty event is not sent
    // either.
    AMF::read(parseJson(R"({"user": {}, "log_windows": 0})"));
    Queries::flashLogs("winOpen");
    Queries::flashLogs("");
    Queries::logOnServer("oops");
    Queries::saveReferalFromMobile();
    Queries::online();
    core::Settings::get().FLASH_LOG = false;
    Queries::flashLogs("gl");
    EXPECT_THAT(server->actions(), IsEmpty());

    // Still goes out with FLASH_LOG off, which has just silenced "gl".
    Queries::flashLogs("feedback");
    EXPECT_EQ(server->take().getArgs()["act"], "feedback");

    core::log("last words");
    Queries::sendLog();
    // The log travels compressed with zlib, so it is unpacked before searching.
    EXPECT_THAT(std::string(asText(decompressZlib(server->take().postArgs().bytes()).value())),
                HasSubstr("last words"));
}

TEST_F(Protocol, AnswersAreReadFromBytesAndDamagedOnesReported) {
    const Value answer =
        parseJson(R"({"error": "late", "tm": 77, "user": {"items": {"1": 5}}, "mauth_key": "hush-hush-hush"})");
    // The answer is returned whole, error and key included, but its user part is not applied:
    // money stays 0.
    EXPECT_EQ(AMF::read(encodeAmf3(answer), false), answer);
    EXPECT_EQ(user().getMoney(), 0);
    // The key's value must not reach the console, although the rest of the answer is printed
    // behind the error.
    EXPECT_THAT(host.console(), Not(HasSubstr("hush")));
    EXPECT_THAT(host.console(), HasSubstr("AMF ERROR: late\n{\"error\":\"late\",\"tm\":77,"));
    AMF::read(parseJson(R"({"error": "busy", "msg": "try later", "rs": 0})"), false);
    EXPECT_THAT(host.console(), HasSubstr(R"(AMF ERROR: busy)"
                                          "\n"
                                          R"({"error":"busy","msg":"try later","rs":0})"));

    // Turned on so that damaged answers are also sent to the server, as the report taken below
    // shows.
    core::Settings::get().LOG_ERRORS = true;
    // Text that is no AMF, no bytes at all and null: each must come back as an ordinary "read
    // error" answer instead of failing.
    for (const Value& broken : {Value(toBytes("Bad gateway")), Value(Bytes()), Value(nullptr)}) {
        EXPECT_EQ(AMF::read(broken)["error"], "read error");
    }
    EXPECT_EQ(server->take().postArgs()["amf"], "Bad gateway");
    expectProblems(host, {"AMF ERROR: late\n", "AMF ERROR: busy\n", "AMF ERROR: \n", "AMF READ ERROR: Bad gateway",
                          "AMF READ ERROR: ", "AMF READ ERROR: null"});
}

// On a phone the server on the device counts every time that the player's state holds against the device's clock; the
// remote server's clock counts none of them.
TEST_F(Protocol, OnAPhoneOnlyTheDevicesAnswersSetTheGamesTime) {
    // 300 seconds have passed since 999700, so at 60 seconds a unit all 5 are back. Taking over
    // one of the earlier times below would lower the energy as well as move the clock.
    applyUser(R"({"energy": 999700, "maxenrg": 5, "tmenrg": 60})");
    for (const int remoteTime : {1, -5, NOW - 86400}) {
        AMF::read(encodeAmf3(Value::object({{"tm", remoteTime}})));
        EXPECT_EQ(core::GameTimer::get(), NOW) << remoteTime;
        EXPECT_EQ(user().getEnergy(), 5) << remoteTime;
    }
    // A ready Value stands for the device's own server and sets the time; encoded bytes stand for
    // the remote one.
    AMF::read(Value::object({{"tm", NOW + 5}}));
    EXPECT_EQ(core::GameTimer::get(), NOW + 5);

    runOnPortal("vk");
    AMF::read(encodeAmf3(Value::object({{"tm", 77}})));
    EXPECT_EQ(core::GameTimer::get(), 77) << "a web build has the remote server's time";
}

TEST_F(Protocol, AnOutdatedApplicationAppliesNothing) {
    const struct {
        const char* own;
        const char* required;
        bool outdated;
    } cases[]{{"1.1.0", "1.0.99", false},
              {"1.0.9", "1.0.10", true},
              {"1.2", "1.2.0", false},
              {"1.2", "1.2.1", true},
              {"1.0", "x", false}};
    for (const auto& [own, required, outdated] : cases) {
        // Resets the clock on every row, since a row that is accepted leaves it at 5.
        core::GameTimer::update(NOW);
        core::BuildSettings::current().setVersion(own);
        const Value answer = AMF::read(Value::object({{"fv", required}, {"tm", 5}}));
        EXPECT_EQ(answer["error"].textOr(), outdated ? "app version error" : "") << own << " against " << required;
        // The tm of the same answer shows whether anything was applied: it takes effect only when
        // the version is accepted.
        EXPECT_EQ(core::GameTimer::get(), outdated ? NOW : 5);
    }
    expectProblems(host, {"!!!WRONG MOBILE VERSION!!!"});
}

TEST_F(Protocol, AForeignSessionKeyStopsALoadedGame) {
    // Before loading has finished, even an answer with a session error does not stop the game; it
    // only sets "first" as the key to compare with.
    AMF::read(parseJson(R"({"error": "Err ssk", "user": {}, "fstssk": "first"})"));
    finishLoading();
    AMF::read(parseJson(R"({"ssk": "first"})"));
    // An answer that carries its own fstssk raises no error, but it does not replace the stored
    // key either: "second" alone is foreign on the next read.
    AMF::read(parseJson(R"({"ssk": "second", "fstssk": "second"})"));
    EXPECT_FALSE(core::Game::wasSskError());
    AMF::read(parseJson(R"({"ssk": "second"})"));
    EXPECT_TRUE(core::Game::wasSskError());
    expectProblems(host, {"AMF ERROR: Err ssk\n", "!!!WRONG SESSION KEY!!!"});
}

TEST_F(Protocol, EventListsReachTheAnalytics) {
    // Collects all three kinds of report in one object; the prefixes keep the two event channels
    // apart.
    struct Listening final : Analytics {
        void sendAttributionEvent(const std::string& name, const Value& data) override {
            heard.set("attribution " + name, data);
        }
        void sendFirebaseEvent(const std::string& name, const Value& data) override {
            heard.set("firebase " + name, data);
        }
        void setRatingById(const std::string& id, int score) override { heard.set(id, score); }
        Value heard;
    };
    // The test keeps its own pointer, so it can read what was heard after handing the port over.
    const auto analytics = std::make_shared<Listening>();
    providePort<Analytics>(analytics);

    AMF::read(parseJson(R"({"af_event": [{"ev_name": "a"}], "fb_event": [{"ev_name": "b", "ev_data": {"x": 1}}],
                            "fb_rating": [{"name": "top", "data": {"cnt": 9}}]})"));
    // The first event has no ev_data and is passed on with an empty object. The rating takes its
    // score from data.cnt.
    EXPECT_EQ(analytics->heard, parseJson(R"({"attribution a": {}, "firebase b": {"x": 1}, "top": 9})"));
}

// A purchase's data reads as JSON reads it, with a whole number that no 64-bit integer holds kept as its digits: a
// bank position's id, read apart, among them.
TEST(PurchaseDataTest, ReadsAsJsonWithLongWholeNumbersAsDigits) {
    // The JSON parser serves as the reference, so no expected results are listed. The texts sit at
    // the edges: 19 digits that still fit a 64-bit integer and 20 that do not, leading zeros,
    // spaces, trailing letters, and texts that are not a bare number.
    for (const std::string_view text :
         {"0", "7", "11", "123456789012345678", "1234567890123456789", "99999999999999999999", "012", "00", "-5", " 5",
          "5 ", "5x", "1.5", "", R"({"productId":"bank_11","purchaseState":0})", "[1]", "\"11\""}) {
        const std::optional<Value> read = model::PurchaseData::parse(text);
        const std::optional<Value> json = tryParseJson(text, LongWholeNumbers::Digits);
        // Both must accept or both must refuse; this also guards the dereferences below.
        ASSERT_EQ(read.has_value(), json.has_value()) << text;
        if (read) {
            EXPECT_EQ(read->type(), json->type()) << text;
            EXPECT_EQ(*read, *json) << text;
        }
    }
}

} // namespace rollgrave::test

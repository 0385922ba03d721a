/*
 * Drives the query transport through Social::request and plays the server by hand. Requests land
 * in network.requests in the order they are sent, and a test answers or fails one by its index
 * there, so the indexes follow sending order and not asking order. What comes back is gathered as
 * text in outcomes. Every test calls start before its first query, because start sets up the
 * social layer that the queries go through.
 */
#include "core/log/GlobalSettings.h"
#include "host/sandbox/server/ServerCall.h"
#include "social/SocialEvent.h"
#include "social/SocialTest.h"
#include "social/Utils.h"
#include "social/adapter/AdapterBuilder.h"
#include "social/transport/AbstractServiceProvider.h"
#include "support/ExpectedProblems.h"
#include "support/ScriptedHttpClient.h"

namespace rollgrave::test {

namespace {

using namespace social;
using testing::ElementsAre;
using testing::IsEmpty;

// The scripted client is put in place while the fixture is constructed, so it is there before a
// test body calls start.
class Transport : public SocialTest {
protected:
    void start(SocialOptions options = {}, Value parameters = Value::object()) {
        AdapterBuilder::instance().localAdapter = true;
        Social::init(root, "https://game.test/", "api.php", "salt", {}, std::move(parameters), std::move(options));
    }

    /// Notes the answer, or the type of the error, in `outcomes`.
    void request(Query query) {
        // Answers and error types share one list in order of arrival, so a test can check how they
        // interleave. Answer texts must therefore differ from error types such as
        // networking_error.
        Social::request(
            std::move(query), [this](const Value& answer) { outcomes.push_back(answer.toText()); },
            [this](const SocialError& error, const QueryWrapper&) { outcomes.push_back(error.type); });
    }

    Value arguments(std::size_t index) const { return host::ServerCall::of(network.requests.at(index)).arguments; }

    // A request without the argument adds an empty string, so positions still match
    // network.requests.
    std::vector<std::string> sent(std::string_view argument = "action") const {
        std::vector<std::string> values;
        for (std::size_t i = 0; i < network.requests.size(); ++i) {
            values.push_back(arguments(i)[argument].textOr());
        }
        return values;
    }

    // The last argument keeps the action out of the queue: it goes out at once, whatever is in
    // flight.
    static Action unqueued(std::string name) { return Action::of(std::move(name), DataFormat::Text, false); }

    ScriptedHttpClient& network = ScriptedHttpClient::provide();
    std::vector<std::string> outcomes;
};

} // namespace

// The names column lists the exact set of arguments, so an extra one fails as surely as an absent
// one. The start parameter image must not be sent, and the fifth argument of Action::of leaves out
// uid and auth_key.
TEST_F(Transport, EachKindOfActionGetsItsAddressAndArguments) {
    start({}, Value::object({{"uid", "7"}, {"image", "me.png"}, {"auth_key", "key7"}}));
    Social::setAdditionalArguments({{"sn", [] { return "and"; }}});
    const struct {
        Action action;
        std::string_view address;
        std::string_view names;
    } cases[] = {
        {unqueued("online"), "https://game.test/api.php", "action auth_key rnd seq sig sn uid"},
        {Action::of("a", DataFormat::Text, false, 1, true), "https://game.test/api.php", "action rnd seq sig sn"},
        {Action::ofSubUrl("log.php", DataFormat::Text, false), "https://game.test/log.php", "sn"},
        {Action::ofGlobalUrl("https://other.test/x", DataFormat::Text, false), "https://other.test/x", "seq sn"},
    };
    for (const auto& [action, address, names] : cases) {
        // The query brings its own sn, and the additional argument has to win over it.
        request({action, Arguments(Value::object({{"sn", "overwritten"}}))});
        const Value got = arguments(network.requests.size() - 1);
        EXPECT_EQ(split(network.requests.back().url, "?")[0], address);
        EXPECT_EQ(join(got.keys(), " "), names);
        EXPECT_EQ(got["sn"], "and");
    }
    // The address built from log.php carries no seq and uses none up, so the global address after
    // it gets 3 and not 4.
    EXPECT_THAT(sent("seq"), ElementsAre("1", "2", "", "3"));
    EXPECT_EQ(arguments(0)["auth_key"], "key7");
}

// Times are given in milliseconds and reach the client in seconds: 12000 becomes an idle time-out
// of 12.
TEST_F(Transport, BodyTypeAndTimeOutFollowTheQuery) {
    start();
    AbstractServiceProvider::settings().NEED_OCTET_STREAM_CONTENT_TYPE = true;
    request({unqueued("form"), Arguments({}, Value::object({{"un", "Я & b"}, {"tz", -180}})), 5000});
    request({unqueued("bytes"), Arguments({}, toBytes("raw")), 12000});
    // Raw bytes without a time-out keep the form content type even though the octet-stream setting
    // is on.
    request({unqueued("untimed"), Arguments({}, toBytes("raw"))});

    // Fields keep the order they were given in, un before tz, and values are percent-encoded as
    // UTF-8, with a space as %20 and not as a plus.
    EXPECT_EQ(asText(network.requests[0].body), "un=%D0%AF%20%26%20b&tz=-180");
    EXPECT_EQ(network.requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(asText(network.requests[1].body), "raw");
    EXPECT_EQ(network.requests[1].contentType, "application/octet-stream");
    EXPECT_EQ(network.requests[1].idleTimeout, 12);
    EXPECT_EQ(network.requests[2].contentType, "application/x-www-form-urlencoded");

    // However steadily an answer drips, it ends within a minute, or three idle periods when those are long.
    request({unqueued("purchase"), Arguments(), 30000});
    // The deadline is the larger of 60 and three idle periods: 5 s gives 15 and 12 s gives 36,
    // both raised to 60, while 30 s gives 90.
    EXPECT_THAT((std::vector{network.requests[0].deadline, network.requests[1].deadline, network.requests[3].deadline}),
                ElementsAre(60, 60, 90));
}

// Sending order is a, beside, urgent, b, so these are requests 0 to 3. The queue must move on
// after a callback that throws, as for a, and after a network failure, as for urgent.
TEST_F(Transport, QueuedQueriesGoOneAtATimeWhateverTheirOutcome) {
    start();
    Social::request(Query{Action::of("a")}, [](const Value&) { throw std::runtime_error("callback broke"); });
    request({Action::of("b")});
    request({Action::of("urgent").setFirstPush()});
    request({unqueued("beside")});
    EXPECT_THAT(sent(), ElementsAre("a", "beside"));

    // An answer to an unqueued query does not advance the queue. Its 503 body still arrives as an
    // ordinary answer, hence busy in outcomes.
    network.answer(1, asBytes("busy"), 503);
    EXPECT_THAT(sent(), ElementsAre("a", "beside"));
    // Answering a frees the queue, and urgent overtakes b, which was asked earlier, because of
    // setFirstPush.
    network.answer(0, {});
    EXPECT_THAT(sent(), ElementsAre("a", "beside", "urgent"));
    network.fail(2);
    network.answer(3, asBytes("B"));
    EXPECT_THAT(outcomes, ElementsAre("busy", "networking_error", "B"));
    expectProblems(host, {"callback broke", "onError url", "onError attempts"});
}

// After the clearing the queue starts afresh, yet just one of b and c may be out once a is
// answered. If the answer to the forgotten query also advanced the new queue, c would show up in
// sent.
TEST_F(Transport, ClearingTheQueueForgetsButStillAnswersTheQueryInFlight) {
    start();
    request({Action::of("a")});
    request({Action::of("dropped")});
    Social::clearQueriesQueue();
    request({Action::of("b")});
    request({Action::of("c")});
    network.answer(0, asBytes("A"));
    EXPECT_THAT(outcomes, ElementsAre("A"));
    EXPECT_THAT(sent(), ElementsAre("a", "b"));
}

// The action allows two attempts. The first failure stays silent and sends request 2, and only the
// second reaches the error callback.
TEST_F(Transport, ARepeatKeepsItsNumberAndIsSignedAnew) {
    start();
    request({unqueued("first")});
    request({Action::of("again", DataFormat::Text, true, 2)});
    network.fail(1);
    EXPECT_THAT(outcomes, IsEmpty());
    network.fail(2);
    EXPECT_THAT(outcomes, ElementsAre("networking_error"));
    EXPECT_THAT(sent("seq"), ElementsAre("1", "2", "2"));

    // The signature covers every argument except sig, so sig is taken out of a copy before the
    // digest is worked out again. A new rnd is what forces a new signature.
    Value repeated = arguments(2);
    repeated.erase("sig");
    EXPECT_NE(repeated["rnd"], arguments(1)["rnd"]);
    EXPECT_EQ(arguments(2)["sig"], social::Utils::generateSignature(repeated, "salt"));
    EXPECT_FALSE(repeated.has("uid"));
    expectProblems(host, {"onError url", "onError attempts"});
}

// An additional argument that throws stops a query before anything is sent. The queue has to drop
// such a query, or next would wait behind it for good.
TEST_F(Transport, AQueryThatCannotBePreparedHoldsOnToNothing) {
    start();
    bool broken = true;
    Social::setAdditionalArguments(
        {{"tm", [&]() -> Value { return broken ? throw std::runtime_error("no clock") : 1; }}});
    // The callback holds the second reference, so a count of 1 after the request proves that the
    // callback has been destroyed.
    const auto token = std::make_shared<int>();
    Social::request(Query{Action::of("queued")}, [token](const Value&) { FAIL(); });
    EXPECT_EQ(token.use_count(), 1);
    request({unqueued("unqueued")});
    // The error is not delivered from inside request; it comes with the next step of the host.
    EXPECT_THAT(outcomes, IsEmpty());

    broken = false;
    request({Action::of("next")});
    host.step();
    EXPECT_THAT(outcomes, ElementsAre("unknown_error"));
    EXPECT_THAT(sent(), ElementsAre("next"));
}

// At 2.9 s quick is answered and gives the good notice; at 3 s the timer of slow gives the bad
// one. The query without a callback starts no timer, or there would be a second bad notice.
TEST_F(Transport, EachAwaitedQueryHasItsOwnBadInternetTimer) {
    start({.badInternetTimeout = 3000});
    std::vector<std::string> notices;
    for (const std::string_view type : {SocialEvent::BAD_INTERNET, SocialEvent::GOOD_INTERNET}) {
        root.addEventListener(type, [&](Event& event) { notices.emplace_back(event.type()); });
    }
    request({unqueued("quick")});
    request({unqueued("slow")});
    Social::request(Query{unqueued("nobody waits")});
    host.run(2.9);
    network.answer(0, {});
    host.run(10);
    EXPECT_THAT(notices, ElementsAre("good_inernet", "bad_internet"));
}

// The wrapper defers the handling of an answer until the application is active again. The next
// queued query waits with it, and setActive(true) runs both before it returns.
TEST_F(Transport, AnswersAndTheQueueWaitWhileTheApplicationIsInactive) {
    start({.callbackWrapper = [](Callback callback) { runtime().runWhenActive(std::move(callback)); }});
    request({Action::of("a")});
    request({Action::of("b")});
    runtime().setActive(false);
    network.answer(0, asBytes("A"));
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(sent(), ElementsAre("a"));
    runtime().setActive(true);
    EXPECT_THAT(outcomes, ElementsAre("A"));
    EXPECT_THAT(sent(), ElementsAre("a", "b"));
}

// The provider is replaced while the old transport is still handling the answer to a. After that
// it neither sends waiting nor passes on the answer to the query in flight.
TEST_F(Transport, ACallbackMayReplaceTheTransport) {
    start({.badInternetTimeout = 3000});
    Social::request(Query{Action::of("a")}, [](const Value&) { Social::setProvider(nullptr); });
    request({Action::of("waiting")});
    request({unqueued("in flight")});
    network.answer(0, {});
    network.answer(1, {});
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(sent(), ElementsAre("a", "in flight"));
}

// A locked query is not kept for later: unlocking does not bring it back.
TEST_F(Transport, LockedQueriesAreDropped) {
    start();
    Social::lockQueries();
    request({unqueued("locked")});
    Social::unlockQueries();
    request({unqueued("free")});
    EXPECT_THAT(sent(), ElementsAre("free"));
}

// Each secret value contains HIDE, so one search covers them all. The space, colon and at sign
// inside the values check that hiding does not stop halfway through one. The 403 and the network
// failure take the two different logging paths.
TEST_F(Transport, NoLoggedAddressShowsASecret) {
    start({}, Value::object({{"uid", "7"}, {"image", "me.png"}, {"auth_key", "HIDE1"}}));
    const Value secrets = Value::object(
        {{"mauth_key", "HIDE2"}, {"auth_token", "x HIDE3"}, {"ssk", "5:HIDE4"}, {"email", "HIDE5@a.test"}});
    request({unqueued("refused"), Arguments(secrets)});
    request({unqueued("lost"), Arguments(secrets)});
    network.answer(0, {}, 403);
    network.fail(1);
    EXPECT_TRUE(printed("httpStatusHandler url = https://game.test/api.php?action=refused"));
    EXPECT_TRUE(printed("onError url = https://game.test/api.php?action=lost"));
    EXPECT_THAT(host.console() + core::GlobalSettings::get().log, testing::Not(testing::HasSubstr("HIDE")));
    expectProblems(host, {"onError url", "onError attempts"});
}

} // namespace rollgrave::test

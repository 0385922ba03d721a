/*
 * Drives the router and the action log of the on-device server against a remote server that the
 * test plays itself. Queries that the device passes on wait in `remote->held` until a test takes
 * the oldest and completes or fails it, while `host.run` lets the given seconds pass. Callbacks
 * note their outcome in `finished`, so that order can be compared across queries. The log tests
 * write events, wait out the quiet time and read the batch posted as `fllogs2`; others put a
 * prepared `logs.amf` into storage before `connect`. `restart` between steps stands for a new run
 * of the game over the same storage.
 */
#include "model/protocol/Queries.h"
#include "server/ServerTest.h"
#include "server/remote/ActionLog.h"
#include "server/remote/LogFrames.h"
#include "social/Social.h"
#include "support/DamagedLogs.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {
namespace {

using social::Action;
using social::DataFormat;
using social::Social;
using testing::ElementsAre;
using Outcome = ScriptedLogin::Outcome;

struct RouterTest : ServerTest {
    // Both callbacks write to the one list, a failure with "!" before the name, so a single
    // comparison covers the order as well as the outcome. They capture `this`, so the fixture has
    // to outlive the query.
    void send(const std::string& action, bool queued = true, Value get = {}) {
        Social::request(
            social::Query{Action::of(action, DataFormat::Binary, queued), social::Arguments(std::move(get))},
            [this, action](const Value&) { finished.push_back(action); },
            [this, action](const social::SocialError&, const social::QueryWrapper&) {
                finished.push_back("!" + action);
            });
    }

    // Copies the query before removing it, since a reference would not survive `pop_front`. With
    // nothing held, `at` throws, which fails the test at the place where a query was expected.
    social::QueryWrapper takeRemote() {
        social::QueryWrapper query = remote->held.at(0);
        remote->held.pop_front();
        return query;
    }

    static social::SocialError offline() { return social::SocialError::NetworkingError(Value::object()); }

    std::vector<std::string> finished;
};

TEST_F(RouterTest, AQueuedQueryHoldsTheOthersUntilItIsAnsweredOrFails) {
    connect();
    // Sent with `queued` false, these two reach the remote side together, neither waiting for the
    // other's answer.
    send("online", false);
    send("errlogs", false);
    EXPECT_EQ(remote->held.size(), 2);
    takeRemote().onComplete({});
    takeRemote().onComplete({});

    send("frnd");
    send("server");
    send("dayflash");
    host.run(1);
    // Only "frnd" is out; "server" and "dayflash" wait behind it, though "server" needs nothing
    // from the remote side.
    ASSERT_EQ(remote->held.size(), 1);
    // The query was sent as a queued one, yet what arrives at the remote side carries neither
    // flag.
    EXPECT_FALSE(remote->held[0].action().queued || remote->held[0].action().needSeq);
    // A failure frees the queue just as an answer does. "server" is then answered on the device,
    // so the one query left to take is "dayflash".
    takeRemote().onError(offline());
    host.step();
    takeRemote().onComplete({});
    EXPECT_THAT(finished, ElementsAre("online", "errlogs", "!frnd", "server", "dayflash"));
}

TEST_F(RouterTest, AnswersWaitForTheForegroundWhileTheWorkGoesOn) {
    connect();
    runtime().setActive(false);
    send("server");
    send("changegrp", true, args({{"grp", 4}}));
    host.run(1);
    // The handler has already changed the player although the game is in the background; only the
    // callbacks are held back.
    EXPECT_EQ(user()["grp"], 4);
    EXPECT_TRUE(finished.empty());
    // The waiting answers are handed out within this call, in the order of the queries, as no time
    // passes before the comparison.
    runtime().setActive(true);
    EXPECT_THAT(finished, ElementsAre("server", "changegrp"));
}

TEST_F(RouterTest, AnAnswerIsItsCallbacksToTakeWhileItIsHandedButNotWhenItWaitsAsACopy) {
    connect();
    std::vector<std::string> takeable;
    Value kept;
    // Asks twice about each answer: once for the very object passed to the callback, once for a
    // copy made while the callback still runs. The copy has equal contents, so a false for it
    // shows that the object itself is what counts.
    const auto ask = [&](std::string action) {
        Social::request(social::Query{Action::of(action, DataFormat::Binary)}, [&, action](const Value& answer) {
            const bool handed = server::LocalServer::answerBeingHanded(answer) != nullptr;
            kept = answer;
            const bool copy = server::LocalServer::answerBeingHanded(kept) != nullptr;
            takeable.push_back(fmt::format("{} {} {}", action, handed, copy));
        });
    };
    ask("server");
    host.run(1);
    // In the background the answer is stored until the game is active again, so the callback
    // receives that stored copy and gets false for both questions.
    runtime().setActive(false);
    ask("server");
    host.run(1);
    runtime().setActive(true);
    EXPECT_THAT(takeable, ElementsAre("server true false", "server false false"));
}

TEST_F(RouterTest, ACallbackOrHandlerThatThrowsDoesNotLeaveItLocked) {
    connect();
    // The throw comes straight out of the request to the caller, and neither callback runs, which
    // is why "info" is missing from `finished` below.
    EXPECT_THROW(send("info"), std::logic_error) << "there is no design yet";
    // This throw happens later, while the answer is handed out, so it becomes a reported problem
    // instead of reaching the caller. "fllogs", queued behind it, must still finish.
    Social::request(social::Query{Action::of("server")}, [](const Value&) { throw std::runtime_error("broken"); });
    send("fllogs");
    host.run(1);
    EXPECT_THAT(finished, ElementsAre("fllogs"));
    EXPECT_THAT(host.takeProblems(), ElementsAre("broken"));
}

TEST_F(RouterTest, TheLoginEndsWhateverFailsAndIsRepeatedOnlyAfterAThrow) {
    using enum ScriptedLogin::Outcome;
    // Outcomes are used up in the order of the commands. With Succeeds, Fails the failed
    // `UserInfo` leads to a logout and a second `UserInfo`; with one more Fails the logout fails
    // too, and the login ends there. A throw alone starts again from `ServerLogin`.
    const struct {
        std::deque<Outcome> outcomes;
        std::vector<std::string> commands;
    } cases[] = {
        {{Fails}, {"ServerLogin", "UserInfo"}},
        {{Succeeds, Fails}, {"ServerLogin", "UserInfo", "logout", "UserInfo"}},
        {{Succeeds, Fails, Fails}, {"ServerLogin", "UserInfo", "logout"}},
        {{Succeeds, Throws}, {"ServerLogin", "UserInfo", "ServerLogin", "UserInfo"}},
    };
    for (const auto& [outcomes, commands] : cases) {
        restart();
        login->outcomes = outcomes;
        // The record is emptied so that each case compares only its own commands.
        login->commands.clear();
        connect();
        // Before any time passes, a login that merely failed has already ended; only the one that
        // threw is still open.
        EXPECT_EQ(router().getServerController()->onConnect().isPending(), outcomes.back() == Throws);
        // Long enough for the repeat after a throw to have come and gone.
        host.run(61);
        EXPECT_TRUE(router().getServerController()->onConnect().isFulfilled());
        EXPECT_EQ(login->commands, commands);
    }
    expectProblems(host, {"the adapter broke", "[ServerController] error"});
}

struct ActionLogTest : RouterTest {
    /// Logs an event of that name and waits for the upload that it brings on.
    void logAndWait(const std::string& event) {
        // The event is answered on the device; six seconds then outlast the five quiet seconds
        // after which the log is uploaded.
        send("fllogs", true, args({{"act", event}}));
        host.run(6);
    }

    /// Gives the names of the events in the upload that is under way, after answering it; none for a transport failure.
    std::vector<std::string> answerUpload(const std::optional<Value>& answer) {
        social::QueryWrapper upload = takeRemote();
        EXPECT_EQ(upload.action().action, "fllogs2");
        std::vector<std::string> events;
        for (const auto& [index, entry] : decodeAmf3(upload.postArgs().bytes())) {
            // An entry without an event, such as the count of dropped entries, gives the text
            // "undefined" here.
            events.push_back(entry["g"]["act"].toText());
        }
        answer ? upload.onComplete(*answer) : upload.onError(offline());
        // A moment for what follows from the answer, such as sending the next batch, so that a
        // caller may take that one right away.
        host.run(0.1);
        return events;
    }

    // An upload counts as taken when its answer decodes and holds no `error`; an empty object is
    // the least that does.
    const Value accepted = encodeAmf3(Value::object());
};

// The values tell what may happen to them: "hush" must appear nowhere, while "told" stays in the
// file and the upload but must not reach the console.
TEST_F(ActionLogTest, KeepsEachQueryWithTheDevicesAnswerAndWithoutCredentials) {
    connect();
    Social::setAdditionalArguments({{"ssk", [] { return Value(router().getLocalProvider().ssk()); }}});
    // The server learns of the player's sign-in and push tokens from this log alone; a person reading the console must
    // not.
    call("uname", args({{"auth_token", "told-1"}, {"ssk", "stale"}}), args({{"un", "Ada"}, {"fcm_token", "told-2"}}));
    call("getdata", args({{"data", "data.amf"}}));
    // Credentials stand in the arguments, at the top of the body and one level deeper, under names
    // with and without an underscore. The harmless `muid` has to stay.
    Social::request(social::Query{
        Action::ofSubUrl("auth.php"),
        social::Arguments(args({{"mauth_key", "hush-2"}, {"sig", "hush-3"}, {"muid", 8}, {"oauth_token", "hush-5"}}),
                          encodeAmf3(args({{"in", args({{"auth_key", "hush-4"}, {"authkey", "hush-6"}})},
                                           {"akey", "hush-7"},
                                           {"access_token", "hush-8"},
                                           {"session_key", "hush-9"}})))});

    const std::string ssk = router().getLocalProvider().ssk();
    const Value none = Value::object();
    // The entry for "auth.php" is there although its query is still unanswered. Its `in` remains
    // as an empty object once both members are left out.
    EXPECT_EQ(server::ActionLog::readEntries("logs.amf"),
              Value::array({args({{"a", "uname"},
                                  {"g", args({{"auth_token", "told-1"}, {"seq", 1}})},
                                  {"p", args({{"un", "Ada"}, {"fcm_token", "told-2"}})},
                                  {"r", args({{"tm", now()}})}}),
                            args({{"a", "getdata"}, {"g", args({{"data", "data.amf"}, {"seq", 2}})}, {"p", none}}),
                            args({{"a", "auth.php"}, {"g", args({{"muid", 8}})}, {"p", args({{"in", none}})}})}));
    // Searches the raw bytes as well as the decoded entries, so a credential left behind in any
    // part of the file would be found.
    const std::string stored(asText(*runtime().storage().read("logs.amf")));
    for (const std::string& trace : {stored, host.console()}) {
        EXPECT_THAT(trace, testing::Not(testing::AnyOf(testing::HasSubstr("hush"), testing::HasSubstr(ssk))));
    }
    takeRemote().onComplete(Value::object());
    host.run(6);
    EXPECT_THAT(host.console(), testing::Not(testing::HasSubstr("told")));
    const social::QueryWrapper upload = takeRemote();
    ASSERT_EQ(upload.action().action, "fllogs2");
    EXPECT_EQ(decodeAmf3(upload.postArgs().bytes())[0]["p"]["fcm_token"], "told-2");
}

TEST_F(ActionLogTest, WritesEachEntryAsTheEncodingOfItsQueryAndAnswerWithoutCredentials) {
    // The remote server reads the entries' bytes: names and texts that repeat across the query and the answer are
    // written once and referred to after, and the members keep their order.
    const Value row = args({{"name", "Ada"}, {"price", 3}});
    const Value plain = args({{"user", args({{"shop", args({{"7", row}, {"9", row}})}, {"grp", 2}})}, {"tm", 5}});
    Value secret = plain;
    // Only one of two otherwise equal rows gets a credential. The entry must come out byte for
    // byte like that of `plain`, with no trace that a member was left out.
    secret.edit("user").edit("shop").edit("9").set("sig", "hush-1");
    const struct {
        Value answer;
        Value logged;
    } cases[] = {{plain, plain}, {secret, plain}, {Value(), Value()}};
    for (const auto& [answer, logged] : cases) {
        // The file grows from case to case, so the entry under test is whatever follows the bytes
        // that were there before.
        const Bytes before = runtime().storage().read("logs.amf").value_or(Bytes());
        server::ActionLog log;
        log.append(social::Query{Action::of("info"),
                                 social::Arguments(args({{"name", "Ada"}, {"ssk", "hush-2"}, {"seq", 3}}),
                                                   encodeAmf3(args({{"in", args({{"price", 3}, {"key", "k"}})}})))},
                   answer);
        // `ssk` is gone but the member named plainly `key` stays: the filter must not take every
        // name that resembles a credential's.
        Value entry = args({{"a", "info"},
                            {"g", args({{"name", "Ada"}, {"seq", 3}})},
                            {"p", args({{"in", args({{"price", 3}, {"key", "k"}})}})}});
        // An undefined answer leaves the entry without `r`, rather than with an empty one.
        if (!logged.isUndefined()) {
            entry.set("r", logged);
        }
        const Bytes stored = *runtime().storage().read("logs.amf");
        ASSERT_GE(stored.size(), before.size());
        EXPECT_EQ(Bytes(stored.begin() + static_cast<std::ptrdiff_t>(before.size()), stored.end()),
                  *server::LogFrames::frame(entry))
            << answer;
    }
}

TEST_F(ActionLogTest, LeavesOutACredentialWhereverItStandsInRowsThatRepeatTheSameNames) {
    // A large answer repeats a few names row after row, at each depth; a credential may stand where another name did,
    // of the same length and first letter, or deeper where a harmless name stood above.
    const auto row = [](int price) { return args({{"sku", "a"}, {"name", "Ada"}, {"price", price}}); };
    // Built side by side: each row pushed to `answer` has its expected form pushed to `logged`.
    Value answer = Value::array();
    Value logged = Value::array();
    for (int price = 0; price < 30; ++price) {
        answer.push(row(price));
        logged.push(row(price));
    }
    // `sid` stands where the rows before have `sku`, equal in length and first letter, so a
    // comparison that trusts the position or a part of the name would let it through.
    answer.push(args({{"sid", "hush-1"}, {"name", "Ada"}, {"price", 1}}));
    logged.push(args({{"name", "Ada"}, {"price", 1}}));
    answer.push(row(2).set("in", args({{"sku", "b"}, {"sig", "hush-2"}})));
    logged.push(row(2).set("in", args({{"sku", "b"}})));
    // `name` held a text in every earlier row and now holds an object with a credential inside, so
    // the name alone does not settle that its value is harmless.
    answer.push(row(3).set("name", args({{"ssk", "hush-3"}, {"name", "Ada"}})));
    logged.push(row(3).set("name", args({{"name", "Ada"}})));
    // An ordinary row at the end shows that leaving members out has not upset what comes after
    // them.
    answer.push(row(4));
    logged.push(row(4));
    server::ActionLog log;
    log.append(social::Query{Action::of("info"), social::Arguments(Value::object())}, args({{"shop", answer}}));
    const Value entries = server::ActionLog::readEntries("logs.amf");
    // Stops here if nothing was read, since the index of the last entry below would otherwise lie
    // before the first.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[entries.length() - 1]["r"], args({{"shop", logged}}));
}

TEST_F(ActionLogTest, KeepsWhatThePlayerWroteAndWhatTheStoreSignedForTheServer) {
    connect();
    model::Queries::flashLogs("feedback", args({{"star", 2}, {"val", "too hard"}, {"email", "ada@example.org"}}));
    const Value receipt = args({{"signedData", "{\"orderId\":\"GPA.1\"}"}, {"signature", "c2lnbmVk"}});
    // The signature goes in first and the signed text second; they are read back below as `sign`
    // and `data`, and the last arguments under `all`.
    model::Queries::paymentMobile("c2lnbmVk", "{\"orderId\":\"GPA.1\"}", Value::object(), args({{"receipt", receipt}}),
                                  [](const Value&) {});
    model::Queries::checkPayment("c2lnbmVk", "{\"orderId\":\"GPA.1\"}", Value::object(), [](const Value&) {});
    host.run(1);

    // Keyed by action, so a second entry of the same action would replace the first.
    std::map<std::string, Value> posted;
    for (const auto& [index, entry] : server::ActionLog::readEntries("logs.amf")) {
        posted[entry["a"].toText()] = entry["p"];
    }
    EXPECT_EQ(posted["fllogs"]["email"], "ada@example.org");
    for (const char* action : {"check_payment", "payment"}) {
        EXPECT_EQ(posted[action]["sign"], "c2lnbmVk") << action;
        EXPECT_EQ(posted[action]["data"], "{\"orderId\":\"GPA.1\"}") << action;
    }
    EXPECT_EQ(posted["payment"]["all"]["receipt"], receipt);
    EXPECT_THAT(host.console(),
                testing::Not(testing::AnyOf(testing::HasSubstr("ada@example.org"), testing::HasSubstr("c2lnbmVk"))));
}

TEST_F(ActionLogTest, UploadsABurstOnceFiveSecondsAfterItsEnd) {
    connect();
    for (const char* event : {"a", "b", "c"}) {
        send("fllogs", true, args({{"act", event}}));
        // Each event comes four seconds after the last and starts the wait anew. Counted from the
        // first event, the upload would already come at second five, during the second round.
        host.run(4);
        EXPECT_TRUE(remote->held.empty());
    }
    // Four seconds have passed since "c", so this brings the wait to 5.1.
    host.run(1.1);
    EXPECT_THAT(answerUpload(accepted), ElementsAre("a", "b", "c"));
    host.run(20);
    EXPECT_TRUE(remote->held.empty());
    // Once the batch is accepted, neither the log nor the batch's own file is left behind.
    EXPECT_FALSE(runtime().storage().exists("logs.amf") || runtime().storage().exists("logs_tmp.amf"));
}

TEST_F(ActionLogTest, LosesNothingToFailuresOrRestarts) {
    connect();
    logAndWait("a");
    EXPECT_THAT(answerUpload(std::nullopt), ElementsAre("a"));
    logAndWait("b");
    // The second upload repeats the failed batch unchanged; "b" is not mixed in. An answer that
    // cannot be decoded, such as a hotspot's login page, leaves the batch to be sent again just as
    // a lost connection does.
    EXPECT_THAT(answerUpload(toBytes("<html>log in to the hotel network</html>")), ElementsAre("a"));
    EXPECT_TRUE(remote->held.empty());

    restart();
    connect();
    // Every step of every write fails from here on, so "c" can be kept in memory only.
    runtime().storage().injectFaults([](std::string_view, Folder::WriteStep) { return true; });
    logAndWait("c");
    // The batch with "a" survived the restart and can still be sent while nothing can be written.
    EXPECT_THAT(answerUpload(accepted), ElementsAre("a"));
    EXPECT_TRUE(remote->held.empty());

    allowWrites();
    logAndWait("d");
    // "b" from the file of the earlier run comes before "c" from memory and "d", so the order of
    // logging holds across the restart and the failed writes.
    EXPECT_THAT(answerUpload(accepted), ElementsAre("b", "c", "d"));
    expectProblems(host, {"cannot append to", "Sending logs to server failed",
                          "error parsing server answer <html>log in to the hotel network</html>",
                          "Error while save logs_tmp.amf to server"});
}

TEST_F(ActionLogTest, TakesUpAnEarlierRunsListAndOfflineKeepsOnlyTheNewestWithTheirCount) {
    const auto entry = [](const std::string& event) {
        return args({{"a", "fllogs"}, {"g", args({{"act", event}})}, {"p", Value::object()}});
    };
    // One encoded array, the form an earlier run left, not the frames that are appended now.
    ASSERT_TRUE(core::Utils::writeAmf("logs.amf", Value::array({entry("old1"), entry("old2")})));
    connect();
    logAndWait("new1");
    EXPECT_THAT(answerUpload(accepted), ElementsAre("old1", "old2", "new1"));

    constexpr std::size_t MOST = server::ActionLog::MOST_WAITING;
    // Half as many again as may wait, while at most a quarter above that is kept, so some entries
    // must give way.
    const std::size_t logged = MOST * 3 / 2;
    for (std::size_t number = 1; number <= logged; ++number) {
        send("fllogs", true, args({{"act", fmt::format("e{}", number)}}));
    }
    host.run(6);
    const Value batch = decodeAmf3(takeRemote().postArgs().bytes());
    ASSERT_GE(batch.length(), MOST);
    EXPECT_LE(batch.length(), MOST * 5 / 4 + 1);
    // The count stands first in the batch and takes one place, hence the one subtracted or added
    // around it. With 1001 dropped, the oldest event still there would be "e1002".
    const std::int64_t dropped = batch[0]["dropped"].toInt64();
    EXPECT_EQ(dropped + static_cast<std::int64_t>(batch.length()) - 1, static_cast<std::int64_t>(logged));
    EXPECT_EQ(batch[1]["g"]["act"], fmt::format("e{}", dropped + 1));
    EXPECT_EQ(batch[batch.length() - 1]["g"]["act"], fmt::format("e{}", logged));
    expectProblems(host, {"1001 entries of the action log have given way"});
}

/// An entry of the log as the game writes it for an event.
Value loggedEvent(const std::string& event) {
    return Value::object({{"a", "fllogs"}, {"g", Value::object({{"act", event}})}, {"p", Value::object()}});
}

// Frames simply follow one another, as they do in the log file.
Bytes framesOf(std::initializer_list<const char*> events) {
    Bytes frames;
    for (const char* event : events) {
        const Bytes frame = *server::LogFrames::frame(loggedEvent(event));
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

// Takes the first operand by value, so that joining leaves the named test data as it was.
Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(ActionLogTest, SkipsOnlyWhatIsDamagedAndKeepsAnEarlierRunsListWithTheFramesAfterIt) {
    const Bytes list = encodeAmf3(Value::array({loggedEvent("old1"), loggedEvent("old2")}));
    const Bytes frames = framesOf({"a", "b"});
    // The size of the frame of "a" is also the offset at which the frame of "b" starts; the damage
    // below is aimed from there.
    const std::size_t second = server::LogFrames::frame(loggedEvent("a"))->size();
    // Changes one byte in a copy, so each case starts from sound frames. At `second` it spoils the
    // marker of "b", at `second + 1` its length; either way "a" and the frames after "b" have to
    // be found.
    const auto damaged = [&](std::size_t at, std::uint8_t byte) {
        Bytes bytes = frames;
        bytes[at] = byte;
        return bytes;
    };
    const struct {
        const char* what;
        Bytes file;
        std::vector<std::string> kept;
    } cases[] = {
        {"a marker", damaged(second, 0x42) + framesOf({"c"}), {"a", "c"}},
        {"a length beyond the end", damaged(second + 1, 0x7F) + framesOf({"c", "d"}), {"a", "c", "d"}},
        {"a cut-off frame", Bytes(frames.begin(), frames.end() - 3) + framesOf({"c"}), {"a", "c"}},
        {"garbage at the start", toBytes("\x0c\x7f\x0a junk") + frames, {"a", "b"}},
        {"a list before the frames", list + frames, {"old1", "old2", "a", "b"}},
    };
    for (const auto& [what, file, kept] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(runtime().storage().write("logs.amf", file));
        connect();
        // An event logged after the damage must arrive too, so appending to such a file works as
        // well as reading it.
        logAndWait("new");
        std::vector<std::string> expected = kept;
        expected.push_back("new");
        EXPECT_EQ(answerUpload(accepted), expected);
        restart();
    }
    expectProblems(host, {"logs.amf holds", "bytes that are no entry, which are left out"});
}

TEST_F(ActionLogTest, ALogTooLongToReadWholeKeepsItsNewestEntriesAndCountsTheOthersAsGivenWay) {
    const auto framed = [](const Value& entry) { return *server::LogFrames::frame(entry); };
    const auto event = [](int number, std::size_t fill) {
        Value entry = loggedEvent(fmt::format("e{}", number));
        // Each its own, as the decoder refuses a batch that repeats one long text over and over.
        entry.edit("p").set("fill", fmt::format("{}{}", number, std::string(fill, 'x')));
        return entry;
    };
    // A count from an earlier loss at the head of the file; it has to be added to the new one, not
    // replaced by it.
    constexpr std::int64_t COUNTED_BEFORE = 7;
    // In the first case the most that may be kept, 128 entries of 256 KiB, comes to 32 MiB of
    // text; in the second the limit on the number of entries decides.
    const struct {
        const char* what;
        int logged;
        std::size_t fill;
        std::int64_t countedAmong; ///< by an entry after the first tenth
        int fewestKept;
        int mostKept;
    } cases[] = {
        // A batch must be read whole, so only as many of these are kept as half of that takes.
        {"entries of a quarter of a megabyte, beyond what a file may hold to be read whole", 300, 256 << 10, 0, 100,
         128},
        {"short entries, with damage and a count of entries that gave way among them", 60'000, 250, 3,
         server::ActionLog::MOST_WAITING, server::ActionLog::MOST_WAITING},
    };
    for (const auto& [what, logged, fill, countedAmong, fewestKept, mostKept] : cases) {
        SCOPED_TRACE(what);
        Bytes file;
        const auto add = [&file](const Bytes& bytes) { file.insert(file.end(), bytes.begin(), bytes.end()); };
        add(framed(Value::object({{"dropped", COUNTED_BEFORE}})));
        for (int number = 1; number <= logged; ++number) {
            add(framed(event(number, fill)));
            // For 60,000 entries this puts the junk and the second count after entry 6,000, far
            // from the newest ones, so that count must be found among entries that are themselves
            // given up.
            if (number == logged / 10 && countedAmong > 0) {
                add(toBytes("\x0c\x7f\x0a junk"));
                add(framed(Value::object({{"dropped", countedAmong}})));
            }
        }
        file.resize(file.size() + 3, 0x0C); // the start of a frame that a kill cut off
        // Makes sure that the file is long enough to be read the other way, or the case would
        // prove nothing.
        ASSERT_GT(file.size(), server::ActionLog::LONGEST_READ_WHOLE);
        ASSERT_TRUE(runtime().storage().write("logs.amf", file));

        connect();
        logAndWait("new");
        const Value batch = decodeAmf3(takeRemote().postArgs().bytes());
        ASSERT_GE(batch.length(), 3u);
        // Takes off the count at the front and "new" at the end.
        const auto kept = static_cast<int>(batch.length()) - 2;
        // Nothing may vanish uncounted. In the second case dropped and kept together make 7 + 3 +
        // 60,000 = 60,010.
        EXPECT_EQ(batch[0]["dropped"].toInt64() + kept, COUNTED_BEFORE + countedAmong + logged);
        EXPECT_GE(kept, fewestKept);
        EXPECT_LE(kept, mostKept);
        for (int index = 1; index <= kept; ++index) {
            // The kept entries are the newest, without a gap: with 300 logged and 100 kept, index
            // 1 is "e201" and index 100 is "e300".
            ASSERT_EQ(batch[index]["g"]["act"], fmt::format("e{}", logged - kept + index)) << index;
        }
        EXPECT_EQ(batch[kept + 1]["g"]["act"], "new");
        restart();
        // The batch was taken but never answered, so its file is still there; left in place, it
        // would be sent in the next case.
        EXPECT_TRUE(runtime().storage().remove("logs_tmp.amf"));
    }
    expectProblems(host, {"entries of the action log have given way while no server took them"});
}

TEST_F(ActionLogTest, ADamagedLogKeepsItsNewestReadableEntries) {
    // Each file holds a great deal that looks like frames or like nothing at all, with a few real
    // entries after or around it, so the search for entries has to get past long stretches of
    // damage.
    const struct {
        const char* what;
        Bytes file;
        std::vector<std::string> kept;
    } cases[] = {
        {"junk before the last entries of a file too long to read whole",
         test::junk(33 << 20) + framesOf({"a", "b", "c"}),
         {"a", "b", "c"}},
        {"bytes that each begin a frame before the last entries",
         Bytes(20 << 20, 0x0C) + framesOf({"a", "b", "c"}),
         {"a", "b", "c"}},
        {"overlapping frame headers before the entries",
         test::overlappingHeaders(1 << 20) + framesOf({"a", "b"}),
         {"a", "b"}},
        {"entries among overlapping frame headers",
         framesOf({"a"}) + test::overlappingHeaders(1 << 20) + framesOf({"b"}),
         {"a", "b"}},
    };
    for (const auto& [what, file, kept] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(runtime().storage().write("logs.amf", file));
        connect();
        logAndWait("new");
        std::vector<std::string> expected = kept;
        expected.push_back("new");
        std::vector<std::string> events = answerUpload(accepted);
        // Less the count of those that gave way.
        std::erase(events, "undefined");
        EXPECT_EQ(events, expected);
        restart();
    }
    // Takes the reports without comparing them, as only the surviving entries matter here.
    host.takeProblems();
}

TEST_F(ActionLogTest, AnEarlierRunsListStaysWhereItIsUntilItsEntriesAreWrittenAnew) {
    const Bytes list = encodeAmf3(Value::array({loggedEvent("old1"), loggedEvent("old2")}));
    ASSERT_TRUE(runtime().storage().write("logs.amf", list));
    // Only writes to the log itself fail; other files can be written.
    runtime().storage().injectFaults([](std::string_view name, Folder::WriteStep) { return name == "logs.amf"; });
    connect();
    // Compared as bytes: the old list must not be removed or cut short before its replacement is
    // written.
    EXPECT_EQ(runtime().storage().read("logs.amf"), list);

    // Killed before anything else was written, and started again.
    restart();
    connect();
    logAndWait("new");
    EXPECT_THAT(answerUpload(accepted), ElementsAre("old1", "old2", "new"));
    expectProblems(host, {"cannot write"});
}

TEST_F(ActionLogTest, ARefusedBatchGetsOneMoreTryAndThenGivesWay) {
    const Value refused = encodeAmf3(args({{"error", "no"}}));
    connect();
    logAndWait("a");
    // The first refusal keeps the batch, which is why "a" comes again below, and without "b".
    answerUpload(refused);
    logAndWait("b");
    EXPECT_THAT(answerUpload(refused), ElementsAre("a"));
    // No further event or wait is needed: after the second refusal "a" gives way and "b" is sent
    // at once.
    EXPECT_THAT(answerUpload(accepted), ElementsAre("b"));
    expectProblems(host, {"AMF ERROR: no\n"});
}

} // namespace

} // namespace rollgrave::test

/*
 * Follows messages from the log functions to the kept log text, the console and the optional
 * sinks, with credentials hidden on the way. Warnings and errors also reach the test host as
 * problems, which a test has to claim through expectProblems or takeProblems. A CaughtErrors
 * object holds back the errors of its own thread from the log and the host. Further tests cover
 * the redaction rules, object dumps and the reporting of uncaught errors.
 */
#include "core/log/Log.h"

#include "core/log/GlobalSettings.h"
#include "core/log/ObjectLog.h"
#include "core/log/PersianConverter.h"
#include "core/log/Redactor.h"
#include "core/log/UncaughtErrorEventListener.h"
#include "support/ExpectedProblems.h"
#include "support/RuntimeTest.h"

#include <gtest/gtest-spi.h>
#include <optional>
#include <thread>

namespace rollgrave::core {
namespace {

using LogTest = test::RuntimeTest;

TEST_F(LogTest, EachCallMakesOneStampedLine) {
    log("a", Value::array({1, "b"}));
    log();
    logD("hidden");
    logW("a", 2);
    // log puts the stamp before each argument, while logW stamps the line once and repeats its tag
    // instead. The call without arguments adds a bare line break, and logD leaves no trace here.
    EXPECT_EQ(GlobalSettings::get().log, "2025.06.15 15:06:40 a 2025.06.15 15:06:40 1,b \n\n"
                                         "2025.06.15 15:06:40 [W][LogTest] a,[W][LogTest] 2 \n");
    // The year is written in Persian digits and the month in Arabic ones. Both become ASCII, and
    // other letters such as é stay.
    EXPECT_EQ(PersianConverter::convert("۲۰۲۵.٠٩ é"), "2025.09 é");
    test::expectProblems(host, {"[W][LogTest] a"});
}

TEST_F(LogTest, AWarningOrAnErrorFailsTheTestUnlessItSaysItExpectsIt) {
    GlobalSettings& settings = GlobalSettings::get();
    settings.needWarning = false;
    logI("fine");
    logD("fine too");
    logW("switched off, yet seen");
    logE("lost", "api.php?auth_key=abc");
    // The warning is there although needWarning is off, so the switch cannot hide a problem from a
    // test. Taking the problems claims them.
    EXPECT_THAT(host.takeProblems(), testing::ElementsAre("[W][LogTest] switched off, yet seen",
                                                          "[E][LogTest] lost,[E][LogTest] api.php?auth_key=***"));

    logE("surprise");
    // The macro passes when its statement causes exactly one non-fatal failure with the given text
    // in it. In the second use "surprise" is matched, which leaves "absent" as the single failure.
    EXPECT_NONFATAL_FAILURE(test::expectProblems(host, {}), "unexpected: [E][LogTest] surprise");
    logE("surprise");
    EXPECT_NONFATAL_FAILURE(test::expectProblems(host, {"surprise", "absent"}), "expected a problem with: absent");
}

TEST_F(LogTest, AFailingSinkStopsNoOtherOutputAndTheMasterSwitchStopsAll) {
    GlobalSettings& settings = GlobalSettings::get();
    std::string extra;
    settings.printLogTime = false;
    // This sink throws on each line, and the other three outputs must still get theirs.
    settings.setLogANE([](const std::string&) { throw std::runtime_error("no extension"); });
    settings.additionLogFunction = [&](const std::string& text) { extra += text; };
    log("kept");
    settings.isLog = false;
    logE("dropped");
    EXPECT_EQ(extra, "kept \n");
    EXPECT_EQ(settings.log, "kept \n");
    EXPECT_EQ(host.console(), "kept\n");
    // With isLog off the error reaches none of the outputs, yet the host still counts it as a
    // problem.
    test::expectProblems(host, {"[E][LogTest] dropped"});
}

TEST_F(LogTest, ACatchHoldsTheErrorsOfItsThreadInTheInnermostAndWritesNoneOfThem) {
    GlobalSettings::get().printLogTime = false;
    CaughtErrors outer;
    {
        const CaughtErrors inner;
        logE("row 3 passed over", "auth_key=abc");
        logW("still told");
        // Caught lines lose the [E] mark but are still redacted. The warning is not held, as a
        // catch takes errors alone.
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"[LogTest] row 3 passed over,auth_key=***"});
    }
    // Joined at once, so that this line has a fixed place in the log compared below. The catch
    // belongs to the main thread and does not see it.
    std::thread([] { logE("another thread's"); }).join();
    logE("the outer's");
    EXPECT_EQ(outer.first(), "[LogTest] the outer's");
    // One line means that the inner catch did not pass its error on to the outer when it ended.
    EXPECT_EQ(outer.lines().size(), 1U);
    EXPECT_EQ(GlobalSettings::get().log, "[W][LogTest] still told \n[E][LogTest] another thread's \n");
    test::expectProblems(host, {"still told", "another thread's"});
}

TEST_F(LogTest, ACatchThatEndsBeforeOneOpenedInsideItLeavesThatOneCatchingAndItsOuterAfterIt) {
    GlobalSettings::get().printLogTime = false;
    const CaughtErrors outer;
    // The optionals let the middle catch end before the inner one, which nested scopes could not
    // do. The inner was opened inside the middle, so at its own end it must hand over to the outer
    // and not to the one already gone.
    std::optional<CaughtErrors> middle(std::in_place);
    std::optional<CaughtErrors> inner(std::in_place);
    middle.reset();
    logE("the inner's");
    EXPECT_EQ(inner->lines(), std::vector<std::string>{"[LogTest] the inner's"});
    inner.reset();
    logE("the outer's");
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"[LogTest] the outer's"});
}

TEST_F(LogTest, SecretsAreHiddenInEveryNotation) {
    rememberSecret("mossy-stone");
    // A remembered text is hidden wherever it occurs, but one as short as this is not, or the 1 in
    // uid=1 would be starred out below.
    rememberSecret("1");
    // The notation decides where a value ends: at the ampersand in a query, at the first unescaped
    // quote in JSON, at the escaped quote when JSON lies inside a JSON text. If the quote never
    // closes, all the rest is hidden. A name may have a prefix, as in mauth_key, yet text_key and
    // design must stay readable.
    const std::pair<std::string, std::string> cases[] = {
        {"api.php?auth_key=abc&uid=1&ssk=12:34&sig=ff", "api.php?auth_key=***&uid=1&ssk=***&sig=***"},
        {R"({"mauth_key": "a \"b\" c","muid":"7"})", R"({"mauth_key": "***","muid":"7"})"},
        {R"({"body":"{\"accessToken\":\"x y\"}"})", R"({"body":"{\"accessToken\":\"***\"}"})"},
        {R"({"fstssk":"77:1"})", R"({"fstssk":"***"})"},
        {"[email] -> not an address", "[email] -> ***"},
        {"next=a%3Fssk%3D99", "next=a%3Fssk%3D***"},
        {"session_secret_key = s3, userToken: t", "session_secret_key = ***, userToken: ***"},
        {"write to józef.k+1@mail.example now", "write to *** now"},
        {"md5 of a=1mossy-stone", "md5 of a=1***"},
        {"@title text_key=hello, the token expired, design=3", "@title text_key=hello, the token expired, design=3"},
        {R"("token":"never closed\)", R"("token":"***)"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(redact(text), shown);
    }
}

TEST_F(LogTest, ACredentialIsKnownByItsNameWhateverItsCaseAndUnderscores) {
    // Case and trailing underscores do not count, so Auth_Token__ is taken as auth_token. A part
    // with digits is not dropped: sig_9_ and key_1 remain ordinary names.
    const std::pair<std::string_view, bool> cases[] = {
        {"auth_token", true}, {"Auth_Token__", true}, {"ssk", true},       {"SESSION", true},
        {"api_key_", true},   {"key", false},         {"text_key", false}, {"100042", false},
        {"key_1", false},     {"token2", false},      {"_", false},        {"", false},
        {"sessions", false},  {"sig_9_", false},
    };
    for (const auto& [name, credential] : cases) {
        EXPECT_EQ(isCredentialName(name), credential) << name;
    }
}

TEST_F(LogTest, AnObjectDumpIndentsAndLeavesOutWhatLiesUnderASecretName) {
    GlobalSettings::get().printLogTime = false;
    const Value object = Value::object({{"list", Value::array({5})}, {"token", Value::array({"hush"})}});
    ObjectLog::of(object);
    ObjectLog::objectTrace(object);
    // The first three lines come from ObjectLog::of, which steps into the list, and the last two
    // from objectTrace, which gives its kind and size. Both hide the whole array under "token".
    EXPECT_EQ(host.console(), "[list] -> \n\t[0] -> 5\n[token] -> ***\n[list] -> Array(1)\n[token] -> ***\n");
}

TEST_F(LogTest, OnlyTheFirstOrdinaryErrorIsReportedAndOnlyAfterForegroundTime) {
    std::vector<std::string> reports;
    const UncaughtErrorEventListener listener([&](const std::string& text) { reports.push_back(text); });
    for (const char* error : {"SecurityError: refused", "first", "second"}) {
        runtime().reportError(error);
    }
    // The delay counts on the game clock: 2.9 is too short, and the 10 that pass while it is
    // paused add nothing. The report arrives after the clock resumes.
    host.run(2.9);
    runtime().gameClock().pauseAll();
    host.run(10);
    EXPECT_THAT(reports, testing::IsEmpty());
    runtime().gameClock().resumeAll();
    host.run(10);
    // The security error is passed over and does not use up the one report. The second ordinary
    // error goes to the log alone.
    EXPECT_THAT(reports, testing::ElementsAre(testing::EndsWith(" first")));
    EXPECT_THAT(host.console(), testing::HasSubstr("[E][UncaughtErrorEventListener] second"));
    test::expectProblems(host, {"refused", "first", "second"});
}

} // namespace
} // namespace rollgrave::core

/*
 * Checks the game's clock against simulated time: its ticks, its reaction to a changed device
 * clock and the regular online report. Each test sets the time with init() and moves the host
 * forward, so the expected values are the start plus whole seconds passed. Ticks reach listeners
 * only while the display runs, but the time itself goes on.
 */
#include "core/GameTimer.h"

#include "core/ScriptedServer.h"
#include "core/settings/BuildSettings.h"
#include "engine/display/Display.h"
#include "engine/runtime/Scope.h"
#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

using GameTimerTest = test::RuntimeTest;

TEST_F(GameTimerTest, TimeGoesOnWhileRenderingIsStoppedButNobodyHearsTheTick) {
    Scope scope;
    std::vector<std::int64_t> heard;
    scope.listen(GameTimer::getTimer(), [&] { heard.push_back(GameTimer::get()); });
    GameTimer::init(5);
    // Replaces the 5, and must not leave a second tick running, which would be heard as doubled
    // values.
    GameTimer::init(1000);
    host.run(2.5);
    runState<Display>().stop();
    host.run(3);
    runState<Display>().start();
    host.run(1);
    // Ticks come at seconds 1 and 2, then the display is stopped until 5.5. The next tick heard is
    // at second 6, so 1003 to 1005 are missing.
    EXPECT_THAT(heard, testing::ElementsAre(1001, 1002, 1006));
}

TEST_F(GameTimerTest, AClockThatTheDeviceIsSetToMovesTheTimeAtOnceAndAnAnswerSetsItAgain) {
    GameTimer::init(1000);
    host.run(1.5);
    EXPECT_EQ(GameTimer::get(), 1001);
    host.shiftClock(-7200);
    // Read without running the host, so the shift must show at once and not at the next tick.
    EXPECT_EQ(GameTimer::get(), 1001 - 7200);
    host.shiftClock(86400);
    EXPECT_EQ(GameTimer::get(), 1001 - 7200 + 86400);
    // A time given here replaces the shifted one entirely: a second later it is 501, with no trace
    // of the two shifts.
    GameTimer::update(500);
    host.run(1);
    EXPECT_EQ(GameTimer::get(), 501);

    // A web build's server is remote, and its time is its own.
    BuildSettings(BuildType::WEB).makeCurrent();
    host.shiftClock(-7200);
    EXPECT_EQ(GameTimer::get(), 501);
}

TEST_F(GameTimerTest, AKnownPlayerIsReportedOnlineOnceAMinute) {
    ScriptedServer& server = ScriptedServer::install();
    GameTimer::init(0);
    host.run(60.5);
    // A full minute has passed, but without a player there is nobody to report.
    EXPECT_EQ(server.pings, 0);
    server.playerUid = "7";
    host.run(120);
    EXPECT_EQ(server.pings, 2);
    GameTimer::stopOnline();
    host.run(60);
    GameTimer::resumeOnline();
    GameTimer::resumeOnline();
    // The stopped minute and both resumes add one report to the two before. Resuming twice must
    // not send it twice.
    EXPECT_EQ(server.pings, 3);
}

} // namespace
} // namespace rollgrave::core

/*
 * Takes the mobile game through its life on a phone: start and splash, background and return, a
 * lost drawing context, the back key, the rating request and the exit. The tests set up the host
 * or the fixture's screens, let simulated time pass and then look at the runtime, the overlay and
 * the log. Some boot a second time within one test, to see what a new start remembers or reads
 * afresh. The last ones cover the device facts, dates, time scale and file checks.
 */
#include "MobileTest.h"
#include "core/settings/Settings.h"
#include "engine/animation/armature/WorldClock.h"
#include "mobile/system/MobileSystemUtils.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {
namespace {

using LifecycleTest = MobileTest;
using TopWindow = mobile::GameScreens::TopWindow;

TEST_F(LifecycleTest, TheBackgroundPausesTheGameAndEndsItAfterFiveMinutes) {
    enter();
    bool called = false;
    runtime().gameClock().delayedCall(1, [&] { called = true; });
    runtime().setActive(false);
    host.run(299);
    // The delayed call was due after one second, so its silence shows that the game's clock stands
    // still in the background.
    EXPECT_FALSE(called || hearsMusic() || host.keepsAwake() || Display::current().isStarted());

    runtime().setActive(true);
    host.run(5);
    EXPECT_TRUE(called && hearsMusic() && host.keepsAwake() && Display::current().isStarted());

    runtime().setActive(false);
    // With the 299 seconds from before, this is far beyond 300, yet the game lives on: the count
    // starts anew at each stay in the background.
    host.run(299.5);
    EXPECT_FALSE(runtime().hasExited());
    host.run(1);
    EXPECT_TRUE(runtime().hasExited());
}

TEST_F(LifecycleTest, AtItsStartThePhoneIsToldToMixTheSoundRunInTheBackgroundAndWaitADayForIdleness) {
    struct Case {
        const char* buildType;
        bool ambientAudio, runsInBackground;
        int idleThresholdSeconds;
    };
    for (const Case& build : {Case{"3", true, true, 86400}, Case{"1", false, false, 0}}) {
        config.set("buildType", build.buildType);
        // Clears what the previous boot set, so that the second case cannot pass or fail on its
        // leftovers.
        host.setSystemModes({});
        boot();
        const Host::SystemModes& modes = host.systemModes();
        EXPECT_EQ(modes.ambientAudio, build.ambientAudio) << build.buildType;
        EXPECT_EQ(modes.runsInBackground, build.runsInBackground) << build.buildType;
        EXPECT_EQ(modes.idleThresholdSeconds, build.idleThresholdSeconds) << build.buildType;
    }
    expectProblems(host, {"AMF ERROR: Err auth\n"});
}

TEST_F(LifecycleTest, TheBackKeyDoesOneThingInEachState) {
    struct Case {
        TopWindow window;
        bool level;
        std::vector<std::string> asked;
    };
    const std::vector<Case> cases{{TopWindow::NoLayer, true, {}},
                                  {TopWindow::Staying, true, {}},
                                  {TopWindow::Closable, true, {"hide"}},
                                  {TopWindow::None, true, {"leave level"}},
                                  {TopWindow::None, false, {"Exit"}}};
    boot();
    for (const Case& state : cases) {
        screens.window = state.window;
        screens.level = state.level;
        // The first press meets the lock and must do nothing. The record below therefore holds the
        // effect of the second press alone.
        const core::TouchLock lock = core::Game::touchLock();
        pressBack();
        lock.release();
        pressBack();
        EXPECT_EQ(std::exchange(screens.asked, {}), state.asked);
    }
    EXPECT_FALSE(runtime().hasExited());
    // The key merely asked whether to leave; the exit comes with the answer. During the preloader,
    // below, one press exits at once.
    screens.onExit();
    EXPECT_TRUE(runtime().hasExited());

    boot();
    screens.preloader = true;
    pressBack();
    EXPECT_TRUE(runtime().hasExited());
}

TEST_F(LifecycleTest, TheSplashCoversTheStartAndFollowsTheScreen) {
    launch();
    runtime().poll();
    Mobile::getInstance().addSplashScreen();
    const DisplayObjectPtr picture = onOverlay("splash")->as<Container>()->getChildAt(1);
    EXPECT_EQ(picture->bounds(), (Rect{0, 0, 1080, 1920}));
    Display::current().resize(1920, 1080);
    // The picture keeps its size and is centred: (1920 - 1080) / 2 = 420 across and (1080 - 1920)
    // / 2 = -420 down.
    EXPECT_EQ(picture->bounds(), (Rect{420, -420, 1080, 1920}));

    Mobile::getInstance().removeSplashScreen();
    host.run(0.6);
    EXPECT_FALSE(onOverlay("splash"));
}

TEST_F(LifecycleTest, ALostContextIsRestoredOnceActiveAndSharesTheStageWithTheTouchLock) {
    enter();
    for (const bool lockOutlasts : {false, true}) {
        const core::TouchLock lock = core::Game::touchLock();
        runtime().setActive(false);
        Display::current().dispatchEventWith(Display::CONTEXT_CREATED);
        // The lock and the splash both make the stage untouchable. Whichever ends first must not
        // make it touchable while the other still holds.
        if (!lockOutlasts) {
            lock.release();
        }
        host.run(1);
        EXPECT_TRUE(onOverlay("splash"));
        EXPECT_FALSE(core::Game::getStage().touchable());

        runtime().setActive(true);
        // Becoming active starts the restoring; the root stays hidden until that is done, and the
        // splash covers it meanwhile.
        EXPECT_FALSE(screens.rootVisible);
        host.run(1);
        EXPECT_TRUE(screens.rootVisible);
        EXPECT_FALSE(onOverlay("splash"));
        EXPECT_EQ(core::Game::getStage().touchable(), !lockOutlasts);
    }
}

TEST_F(LifecycleTest, ARatingIsAskedOnceAndItsWordsStayOutOfTheLog) {
    const auto allowRating = [] {
        core::Settings::get().RATE_US_LEVELS = {7};
        core::Settings::get().RATE_US_TIME_FROM_REGISTRATION = 0;
    };
    enter();
    allowRating();
    EXPECT_FALSE(Mobile::showRateUs(6));
    ASSERT_TRUE(Mobile::showRateUs(7));
    EXPECT_FALSE(screens.rating.onFeedback(2, "", ""));
    EXPECT_TRUE(screens.rating.onFeedback(2, "mortimer at the crypt", "too many ghouls"));
    host.run(1);
    // The pattern allows anything between "many" and "ghouls", so the words are found even if
    // their spaces were escaped.
    EXPECT_THAT(host.console(), Not(testing::ContainsRegex("mortimer|many.*ghouls")));

    boot();
    // Allowed again after the new start, so the refusal must come from the remembered rating and
    // not from the settings.
    allowRating();
    EXPECT_FALSE(Mobile::showRateUs(7));
}

TEST_F(LifecycleTest, TheDeviceInTheLogIsTheOneThatTheHostDescribes) {
    host.setup().device.manufacturer = "Crypt Phones";
    host.setup().device.architecture = "mips64";
    launch();
    host.run(1);
    EXPECT_THAT(host.console(), testing::HasSubstr("Manufacturer: Crypt Phones"));
    EXPECT_THAT(host.console(), testing::HasSubstr("Architecture: mips64"));
}

TEST_F(LifecycleTest, DatesAreLocalAndDayNumbersCountMonthsFromZero) {
    // Sets the clock, which starts at 1'750'000'000, to the last second of 2025. December is month
    // 11, hence 20251131, and one second later January is month 00, hence 20260001. These values
    // hold where local time is UTC.
    host.shiftClock(1'767'225'599.0 - 1'750'000'000);
    launch();
    EXPECT_EQ(mobile::MobileUtils::getDayNumber(), 20251131);
    host.shiftClock(1);
    EXPECT_EQ(mobile::MobileUtils::getDayNumber(), 20260001);
    EXPECT_EQ(mobile::MobileUtils::getDateFormat(1'738'573'507), "2025-02-03 09:05:07");
}

TEST_F(LifecycleTest, TheBuildCanSpeedTheGameUpAndFindItsFiles) {
    using mobile::MobileUtils;
    launch();
    MobileUtils& utils = Mobile::getUtils();
    utils.normalTimeScale = 0.5;
    utils.applyTimeScale();
    EXPECT_EQ(runtime().gameClock().timeScale(), 0.5);
    // The parameter multiplies the normal scale, 0.5 * 4 = 2, for both the game clock and the
    // armatures' clock. Resetting drops the factor and returns to 0.5, not to 1.
    Mobile::getParams().set(mobile::MobileParamsType::GAME_TIME_SCALE, 4);
    utils.applyTimeScale();
    EXPECT_EQ(runtime().gameClock().timeScale(), 2);
    EXPECT_EQ(WorldClock::get().timeScale(), 2);
    utils.resetTimeScale();
    EXPECT_EQ(WorldClock::get().timeScale(), 0.5);

    EXPECT_TRUE(MobileUtils::checkFiles({"SplashScreen.png"}));
    // One missing file is enough for the whole check to fail.
    EXPECT_FALSE(MobileUtils::checkFiles({"SplashScreen.png", "Tombstone.png"}));
}

} // namespace

} // namespace rollgrave::test

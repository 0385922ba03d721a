/*
 * Starts the game under simulated time and checks what the player meets first: the intro or the
 * map, a pay window, the question about an interrupted level, the loading bar. load() stops once
 * the player exists but no first screen is chosen, so a save file or a setting put in place
 * straight after it still has its effect. host.run then lets the start-up go on, and the results
 * are read from the display tree and the noted windows.
 */
#include "ScreensTest.h"
#include "core/settings/Settings.h"
#include "core/util/Utils.h"
#include "gameplay/turn/GameSaveController.h"
#include "gui/screens/Preloader.h"
#include "gui/video/NativeVideoPlayer.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {
namespace {

using StartUp = ScreensTest;

TEST_F(StartUp, NewPlayerLosesTheResumeFileAndSkipsTheIntroIntoLevelOne) {
    load();
    // Must be written before the next host.run, in which the first screen is chosen.
    core::Utils::writeAmf(gameplay::GameSaveController::SAVE_FILE, Value::object({{"old", 1}}));
    host.run(1);
    EXPECT_FALSE(gameplay::GameSaveController::hasSave());
    EXPECT_TRUE(root().isPlayingIntro());
    EXPECT_FALSE(core::Game::getStage().visible());
    EXPECT_EQ(audio().audible().count("video"), 1);

    tap(Point{500, 900});
    EXPECT_TRUE(root().getGameContainer());
    EXPECT_TRUE(shown("hud")) << "the first level has no ribbon to keep it back";
    EXPECT_EQ(audio().audible().count("video"), 0);
    host.run(1);
    EXPECT_TRUE(shown("hud"));
    EXPECT_EQ(Display::current().overlay().numChildren(), 0);
}

TEST_F(StartUp, AVideoThatCannotPlayEndsAtOnceAndNeverHidesTheGame) {
    bootOnMap(3);
    // One path names no video, the other a data file that exists but is no video; both must still
    // report a start and then an end.
    for (const char* url : {"swf/video/none.mp4", "swf/data.amf"}) {
        std::string calls;
        const auto player = Display::current().overlay().addChild(create<gui::NativeVideoPlayer>(true));
        player->play(
            url, [&] { calls += "start "; }, [&] { calls += "end"; });
        host.run(0.5);
        EXPECT_EQ(calls, "start end") << url;
        EXPECT_TRUE(core::Game::getStage().visible());
        EXPECT_TRUE(player->isDisposed());
    }
    expectProblems(host, {"[Video] Stream not found"});
}

TEST_F(StartUp, ThePayWindowFollowsTheSettingAndGivesWayToTheResumeQuestion) {
    struct Case {
        std::string setting;
        bool interrupted;
        std::string opened;
    };
    storeProgress(28, {10001});
    host.shiftClock(2 * 86400); // The day's adverts are dealt anew, now with interstitials.
    // The last case repeats the "sub" setting with a save file present: the question then takes
    // the place of the window.
    for (const Case& each : {Case{"", false, ""}, {"sub", false, "sub"}, {"ad", false, "ad"}, {"sub", true, ""}}) {
        windows.opened.clear();
        load();
        core::Settings::get().SHOW_START_PAY_WINDOW = each.setting;
        if (each.interrupted) {
            core::Utils::writeAmf(gameplay::GameSaveController::SAVE_FILE, Value::object({{"old", 1}}));
        }
        host.run(2);
        EXPECT_EQ(windows.opened, each.opened) << each.setting;
        EXPECT_EQ(shown("btn_yes") != nullptr, each.interrupted);
    }
}

TEST_F(StartUp, TheLoadingBarNeverShrinksNorOverflowsAndAFailureIsSaid) {
    bootOnMap(3);
    const auto preloader = core::Game::getStage().addChild(create<gui::Preloader>(nullptr));
    preloader->onProgress(90); // Before it is drawn.
    host.run(0.5);
    // 30 is drawn as 30 in spite of the 90 sent earlier, the 20 after it leaves the bar at 30, and
    // 150 stops at 100.
    for (const auto& [percent, shownPercent] : {std::pair{30, 30}, {20, 30}, {150, 100}}) {
        preloader->onProgress(percent);
        host.run(0.5);
        const DisplayObject& bar = *shown("bar", *preloader);
        EXPECT_NEAR(bar.width(), gui::Preloader::BAR_SIZE * shownPercent / 100, 0.01);
        EXPECT_NEAR(shown("skull", *preloader)->x(), bar.x() + bar.width(), 0.01);
    }
    preloader->onLoadFailed();
    EXPECT_EQ(dynamic_cast<TextField&>(*shown("failure", *preloader)).text(), core::Settings::getLoadFailedText());
}

} // namespace
} // namespace rollgrave::test

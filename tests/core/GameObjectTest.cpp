/*
 * Checks the game object's touch locks, start-up, version text and log download. Game is used
 * through static calls, so a test prepares what they depend on first: ports, scripted server and
 * build type are in place before init() or the call under test. Touch locks are tokens over one
 * shared count, and the stage can be touched again when no lock is held.
 */
#include "core/Game.h"
#include "core/ScriptedServer.h"
#include "core/log/Log.h"
#include "core/ports/BrowserPort.h"
#include "core/ports/ScreensPort.h"
#include "engine/display/Display.h"
#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

using GameObjectTest = test::RuntimeTest;

TEST_F(GameObjectTest, EachTouchLockIsReleasedOnce) {
    const TouchLock first = Game::touchLock();
    {
        const TouchLock second = Game::touchLock();
        // Releases through a temporary copy. Copies share one lock, so the release after it and
        // the end of the scope must not take away the lock that first still holds.
        TouchLock(second).release();
        second.release();
    }
    EXPECT_FALSE(Game::getStage().touchable());
    // The token is dropped at once without release(), yet releasing first is then enough to unlock
    // the stage, so a lock ends with its token.
    static_cast<void>(Game::touchLock());
    first.release();
    EXPECT_TRUE(Game::getStage().touchable());
}

TEST_F(GameObjectTest, ATokenFromBeforeAFullUnlockOrARestartReleasesNothing) {
    const TouchLock ofLastRun = Game::touchLock();
    restart();
    const TouchLock cleared = Game::touchLock();
    Game::touchUnlockAll();
    EXPECT_TRUE(Game::getStage().touchable());
    const TouchLock current = Game::touchLock();
    cleared.release();
    ofLastRun.release();
    // Only current counts. If either old token lowered the count, the screen would open under a
    // lock still in use.
    EXPECT_EQ(Game::touchLockCount(), 1);
}

TEST_F(GameObjectTest, ItStartsOnceAndAnnouncesLoadingAndTurning) {
    struct Screens final : ScreensPort {
        void start() override { ++starts; }
        int starts = 0;
    };
    const auto screens = std::make_shared<Screens>();
    // Provided before init(), which starts the screens through this port. The second init() must
    // not start them again.
    providePort<ScreensPort>(screens);
    const ScriptedServer& server = ScriptedServer::install();
    Game::init({});
    Game::init({});
    EXPECT_EQ(screens->starts, 1);
    // No user has been loaded, so asking for one throws instead of giving an empty user.
    EXPECT_THROW(Game::getUser(), std::logic_error);

    std::string heard;
    Scope scope;
    // Writes "early" if the event arrives before isLoaded() turns true, which pins the order of
    // the two.
    scope.listen(Game::getInstance(), UserDataEvent::UPDATED,
                 [&] { heard += Game::isLoaded() ? "loaded " : "early "; });
    scope.listenOnce(Game::getStage(), Stage::RESIZE, [&] { heard += "layout "; });
    scope.listen(Game::getInstance(), OrientationEvent::CHANGE,
                 [&](Event& event) { heard += dynamic_cast<OrientationEvent&>(event).getOrientation(); });
    Game::onLoad();
    Display::current().resize(800, 800);
    Display::current().resize(900, 800);
    Display::current().resize(1000, 800);
    // Three resizes give one "layout", as that listener hears a single event, and one "landscape":
    // going from 900 to 1000 wide is no turn.
    EXPECT_EQ(heard, "loaded layout landscape");
    EXPECT_EQ(server.pings, 1);
}

TEST_F(GameObjectTest, TheFourthPartOfTheVersionShowsOnlyOnADevelopmentServer) {
    Game::getBuildSettings().setVersion("1.2.3.456");
    EXPECT_EQ(Game::getVersion(), "1.2.3");
    // The build's version is unchanged, so the address of the server alone decides whether 456 is
    // shown.
    ScriptedServer::install().address = "https://develop.example/";
    EXPECT_EQ(Game::getVersion(), "1.2.3.456");
}

TEST_F(GameObjectTest, AWebBuildOffersItsLogInTheContextMenu) {
    struct Browser final : BrowserPort {
        Handle showOnlyMenuItem(std::string_view, Callback onSelect) override {
            select = std::move(onSelect);
            return {};
        }
        void offerFile(const std::string& name, const std::string& content) override { file = name + ": " + content; }

        Callback select;
        std::string file;
    };
    const auto browser = std::make_shared<Browser>();
    providePort<BrowserPort>(browser);
    // Made current before init(), so that the menu item is offered as in a web build.
    BuildSettings(BuildType::WEB).makeCurrent();
    Game::init({});
    log("a line");
    browser->select();
    // The file name takes its month counted from 0 and without padding, so June is 5 there and 06
    // in the log line.
    EXPECT_EQ(browser->file, "0_5_2025_15_6_40_logs.txt: 2025.06.15 15:06:40 a line \n");
}

} // namespace
} // namespace rollgrave::core

/*
 * Runs the whole game for a test on a headless host. The constructor only stores a hook; its body
 * runs when a run attaches, so what a test sets between construction and `boot` still counts.
 * `boot` goes through `launch`, then turns the host's loop until the game has loaded.
 */
#include "support/GameTest.h"

#include "app/ports/BareScreens.h"
#include "core/Game.h"
#include "engine/base/Amf3.h"
#include "engine/display/Display.h"

namespace rollgrave::test {

namespace {

Value oneZombieLevels() {
    constexpr int LEVEL_COUNT = 30;
    const Value row = Value::array({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    Value levels = Value::object();
    for (int id = 1; id <= LEVEL_COUNT; ++id) {
        levels.set(id, Value::object({{"m", 10}, {"d", Value::array({row, row})}}));
    }
    return levels;
}

} // namespace

GameTest::GameTest() : levels(oneZombieLevels()) {
    host.setup().onAttach = [this](Runtime& run) {
        // A file that is already in storage stays, so a second launch keeps what the first run
        // left there.
        if (!levels.isNone() && !run.storage().exists("levels.amf")) {
            EXPECT_TRUE(run.storage().write("levels.amf", encodeAmf3(levels)));
        }
        serverOptions.secret = config.get("secretKey");
        providePort<HttpClient>(host::SandboxGameServer::inProcess(serverOptions));
        if (!showsScreens) {
            providePort<core::ScreensPort>(std::make_shared<app::BareScreens>());
        }
        // Comes last, so that the test's own ports replace those provided above.
        if (providePorts) {
            providePorts();
        }
    };
}

GameTest::~GameTest() {
    EXPECT_THAT(host.takeProblems(), testing::IsEmpty());
}

void GameTest::launch() {
    if (application_) {
        runtime().exit();
    }
    application_.emplace(host, config);
}

void GameTest::boot() {
    constexpr double LIMIT_SECONDS = 10;
    constexpr std::size_t SHOWN_LOG_SIZE = 2000;
    launch();
    if (!host.runUntil(core::Game::isLoaded, LIMIT_SECONDS)) {
        const std::string& log = host.console();
        // The `min` keeps the subtraction from wrapping: a log of 5000 characters is cut at 3000,
        // one of 500 at 0.
        throw std::runtime_error("the game did not load:\n" +
                                 log.substr(log.size() - std::min(log.size(), SHOWN_LOG_SIZE)));
    }
    if (const DisplayObjectPtr splash = Display::current().overlay().getChildByName("splash");
        splash && !showsScreens) {
        splash->setVisible(false);
    }
}

host::SilentAudio& GameTest::audio() {
    return dynamic_cast<host::SilentAudio&>(*port<Audio>());
}

} // namespace rollgrave::test

#pragma once

#include "app/Application.h"
#include "host/audio/SilentAudio.h"
#include "host/headless/HeadlessHost.h"
#include "host/sandbox/server/SandboxGameServer.h"

#include <gmock/gmock.h>

namespace rollgrave::test {

/// The whole game on the headless host, with the shipped content, a temporary storage folder and the sandbox server.
/// Set what the run needs, then call `boot`. The test fails on any uncaught error or missing content that it has not
/// taken with `host.takeProblems()`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Begins a run, on the storage of the one before, which is ended in order first. Nothing has loaded yet.
    void launch();
    /// Launches, and runs until the game has loaded. Throws, with the end of the log, when it does not.
    void boot();

    static host::SilentAudio& audio();

    host::HeadlessHost host;
    core::BuildConfig config;
    host::SandboxGameServer::Options serverOptions{.asksConsent = false};
    /// Takes the place of the shipped "levels.amf", so that no test depends on how a level is designed. At first levels
    /// 1 to 30 of one zombie each; none for the shipped ones.
    Value levels;
    /// Off, the game loads everything but shows nothing, and the stage is the test's own.
    bool showsScreens = false;
    /// Provides ports to each new run; they take the place of the game's and the sandbox's.
    std::function<void()> providePorts;

private:
    std::optional<app::Application> application_;
};

} // namespace rollgrave::test

#pragma once

#include "app/Application.h"
#include "engine/base/Geometry.h"
#include "engine/display/input/KeyboardEvent.h"
#include "host/HostOptions.h"
#include "host/headless/HeadlessHost.h"

#include <string>
#include <vector>

namespace rollgrave::playtest {

/// A command could not be carried out, or the game went wrong meanwhile.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on the headless host, and a player's hands. Whatever lets time pass throws `Failure` on an uncaught
/// error or missing content.
class Session {
public:
    struct Options {
        host::HostOptions host;
        std::uint64_t seed = 1;
        std::int64_t unixSeconds = host::HeadlessHost::Setup().unixSeconds;
        bool quiet = false; ///< Keeps the game's log off standard error.
        /// Stage px of the device's screen held upright; zero for the host's own phone.
        int screenWidth = 0;
        int screenHeight = 0;
        /// Parts of the warnings and errors that this session provokes on purpose; any other ends it as a failure.
        std::vector<std::string> expectedProblems;
    };

    static constexpr double PATIENCE_SECONDS = 120;

    /// `providePorts` runs before each start; the ports that it provides replace the game's own.
    explicit Session(Options options, Callback providePorts = {});

    const Options& options() const { return options_; }
    host::HeadlessHost& host() { return host_; }

    void step();
    void wait(double seconds);
    /// `what` completes "timed out waiting for".
    void waitUntil(std::string_view what, const std::function<bool()>& done);

    /// Presses and lifts, in stage coordinates, with a few frames after each.
    void tap(Point position);
    /// Waits until a touch reaches the node of that path (see `findNode`), and taps it.
    void tap(std::string_view path);
    void drag(Point from, Point to);
    void pressKey(KeyCode key);
    /// Replaces the text of the input that has the focus.
    void type(std::string_view text);
    void rotate();

    /// Ends the run in order; nothing but `restart` may follow.
    void exit();
    /// Exits, lets `meanwhile` work on the storage folder, and starts again.
    void restart(const std::function<void(Folder&)>& meanwhile = {});
    void saveScreenshot(const std::string& path, double scale = 1);

private:
    void start();
    void checkForProblems();

    Options options_;
    core::BuildConfig config_;
    host::HeadlessHost host_;
    std::optional<app::Application> application_;
};

} // namespace rollgrave::playtest

#pragma once

#include "core/settings/BuildConfig.h"
#include "engine/runtime/Runtime.h"

namespace CLI {
class App;
} // namespace CLI

namespace rollgrave::host {

/// The command-line options that every host takes, and the outside world that they give the game.
struct HostOptions {
    std::string storageFolder;
    std::string language;  ///< Empty for the host's own.
    std::string serverUrl; ///< Empty for the configuration's server, which by default is the sandbox.
    std::string configFile;
    bool offline = false;
    bool tester = false;
    /// Seconds that no request to a real server gives up before (`CurlHttpClient::Options`); 0 keeps each request's
    /// own.
    double networkLeastWait = 0;

    void addTo(CLI::App& commandLine);

    /// Throws `core::ConfigError`.
    core::BuildConfig buildConfig() const;
    /// Gives a new run its network and its sandbox services.
    void provideServices(Runtime& run, const core::BuildConfig& config) const;
};

/// Parses the command line and runs `program`. A bad option or anything thrown ends in one line on standard error
/// and a non-zero status.
int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program);

} // namespace rollgrave::host

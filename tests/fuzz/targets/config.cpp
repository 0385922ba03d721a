// The file that "--config" names, with the build's ids, keys and addresses, read as the hosts read it. What they refuse
// is a `ConfigError`; a configuration that they take starts the headless game, offline so that no address in it is
// ever reached, and the game must run.

#include "host/HostOptions.h"
#include "host/headless/TemporaryFolder.h"
#include "support/StoredStart.h"

#include <filesystem>
#include <fstream>

namespace {

/// Long enough to load and to show the first screen.
constexpr double RUN_SECONDS = 10;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    const host::TemporaryFolder folder;
    const std::string file = (std::filesystem::path(folder.path()) / "config.json").string();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    playtest::Session::Options options = fuzz::quietSession(folder.path());
    options.host.configFile = file;
    options.host.offline = true;
    try {
        (void)options.host.buildConfig();
    } catch (const core::ConfigError&) {
        return 0;
    }
    playtest::Session session(options, fuzz::keepUnflushed);
    session.wait(RUN_SECONDS);
    return 0;
}

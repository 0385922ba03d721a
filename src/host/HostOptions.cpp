/*
 * Turns the command line into a build configuration, and that into the ports of a run. The options
 * are bound to the struct's fields first, and the fields hold the user's choices only after the
 * parse. The configuration then merges file and options and refuses networks that this program
 * cannot serve, and the services are chosen from both. The program itself runs inside a wrapper
 * that turns exceptions into an exit status.
 */
#include "host/HostOptions.h"

#include "core/settings/Settings.h"
#include "engine/base/Encoding.h"
#include "host/DormantAdapters.h"
#include "host/ExportFolder.h"
#include "host/net/CurlHttpClient.h"
#include "host/net/OfflineHttpClient.h"
#include "host/net/SplitHttpClient.h"
#include "host/sandbox/SandboxServices.h"
#include "host/sandbox/server/SandboxGameServer.h"
#include "social/Networks.h"
#include "social/adapters/web/WebAdapters.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace rollgrave::host {

// The parser keeps references to these fields, so the object must stay in place until the parse is
// over.
void HostOptions::addTo(CLI::App& commandLine) {
    // CLI11 takes an empty string from a check as success and any other text as the complaint to
    // show.
    const auto webAddress = [](const std::string& text) {
        return isWebAddress(text) ? "" : "needs an http or https address";
    };
    const std::vector<std::string> languages(core::Settings::LANG_AVAILABLE.begin(),
                                             core::Settings::LANG_AVAILABLE.end());

    commandLine.add_option("--storage", storageFolder, "The folder of the saved game")->type_name("DIR");
    commandLine.add_option("--lang", language, "The device's language")
        ->type_name("XX")
        ->check(CLI::IsMember(languages));
    commandLine.add_option("--server", serverUrl, "A real game server, in place of the sandbox")
        ->type_name("URL")
        ->check(webAddress);
    commandLine.add_flag("--offline", offline, "Let every request fail");
    commandLine.add_flag("--tester", tester, "Have the sandbox server mark the player as a tester");
    commandLine.add_option("--config", configFile, "The build's ids, keys and addresses, as JSON")->type_name("FILE");
}

core::BuildConfig HostOptions::buildConfig() const {
    core::BuildConfig config = configFile.empty() ? core::BuildConfig() : core::BuildConfig::fromFile(configFile);
    // Set after the file is read, so the option wins over an address in the file.
    if (!serverUrl.empty()) {
        config.set("serverUrl", serverUrl);
    }
    // Steam has a recipe among the dormant adapters, so isKnownNetwork would accept it; the
    // narrower refusals therefore stand apart from the general one. An empty network passes all
    // three.
    const std::string& network = config.get("network");
    if (social::isWebNetwork(network)) {
        throw core::ConfigError(fmt::format("the network \"{}\" needs a web page, and this program has none", network));
    }
    if (network == social::Networks::STEAM) {
        throw core::ConfigError(
            fmt::format("the network \"{}\" needs the Steam client, and this program has none", network));
    }
    if (!network.empty() && !isKnownNetwork(network)) {
        throw core::ConfigError(fmt::format("the network \"{}\" is unknown", network));
    }
    return config;
}

void HostOptions::provideServices(Runtime& run, const core::BuildConfig& config) const {
    provideSandboxStoreAndAdverts();
    providePort<SaveDialog>(std::make_shared<ExportFolder>());
    if (offline) {
        providePort<HttpClient>(std::make_shared<OfflineHttpClient>());
        return;
    }
    // The default server address leads to the sandbox; whatever else is configured is real.
    const auto sandbox = SandboxGameServer::inProcess(
        {.secret = config.get("secretKey"), .marksTesters = tester, .seed = run.cosmeticRandom()()});
    // A fresh BuildConfig supplies the default address, so a server named by file or option does
    // not change which address means the sandbox.
    providePort<HttpClient>(std::make_shared<SplitHttpClient>(
        core::BuildConfig().get("serverUrl"), sandbox,
        std::make_shared<CurlHttpClient>(CurlHttpClient::Options{.leastWait = networkLeastWait})));
}

int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program) {
    try {
        commandLine.parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for requests such as --help, and exit prints the text and gives 0.
        // This handler must stand before the one for std::exception, a base of Success, or asking
        // for help would count as a failure.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace rollgrave::host

/*
 * Starts the desktop game: it parses the command line, checks the folders, opens the window and
 * runs the main loop until the run has exited. `play` builds its objects in order of dependence,
 * and their destruction in reverse takes down the application and host before the renderer, the
 * window and finally the storage lock. The same renderer serves the run as its rasterizer and the
 * main loop for drawing to the window.
 */
#include "app/Application.h"
#include "engine/display/Display.h"
#include "host/HostOptions.h"
#include "host/Paths.h"
#include "host/StorageLock.h"
#include "host/audio/SdlAudio.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/MainLoop.h"
#include "host/desktop/Window.h"
#include "host/render/GlRenderer.h"
#include "host/render/SdlPictureCodec.h"
#include "host/secrets/SecretServiceStorage.h"
#include "host/video/FfmpegVideoCodec.h"
#include "host/websocket/LwsWebSocketClient.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

using namespace rollgrave;
using namespace rollgrave::host;

namespace {

/// Left to itself the allocator raises this limit as it goes, and then keeps the memory of every picture it has freed.
void returnLargeBlocksToTheSystem() {
    // 1 MiB. Blocks from this size on normally get a mapping of their own, which goes back to the
    // system when freed; setting the limit by hand also stops the allocator from moving it.
    constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

void play(const HostOptions& options, bool turned) {
    const core::BuildConfig config = options.buildConfig();
    const std::string storageFolder = options.storageFolder.empty() ? defaultStorageFolder() : options.storageFolder;
    // Still empty only if no folder was named and no default was found.
    if (storageFolder.empty()) {
        throw std::runtime_error("there is no home folder: name a storage folder with --storage");
    }
    if (!Folder(executableFolder()).exists("swf")) {
        throw std::runtime_error("the game's files are missing: there is no swf folder beside the program");
    }
    // Taken before the window opens and held until `play` returns, so it covers everything the
    // host does with the folder.
    const StorageLock lock(storageFolder);

    DeviceFacts device;
    const Point upright{static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)};
    Window window(turned ? Point{upright.y, upright.x} : upright);
    device.language = options.language.empty() ? systemLanguage() : options.language;
    device.architecture = systemArchitecture();
    GlRenderer renderer;
    // The callback keeps references to the renderer, the options and the configuration, so all
    // three must outlive the host.
    DesktopHost host(device, storageFolder, [&](Runtime& run) {
        providePort<PictureCodec>(std::make_shared<SdlPictureCodec>());
        providePort<VideoCodec>(std::make_shared<FfmpegVideoCodec>());
        providePort<Rasterizer>(renderer);
        providePort<Audio>(SdlAudio::open());
        providePort<ProtectedStorage>(std::make_shared<SecretServiceStorage>(storageFolder));
        providePort<WebSocketClient>(std::make_shared<LwsWebSocketClient>());
        options.provideServices(run, config);
    });

    const app::Application application(host, config);
    // `device` keeps its upright measures even when turned; only the window and the display swap
    // width and height. Both must swap, or the picture and the mouse positions would not match.
    if (turned) {
        Display::current().resize(device.screenHeight, device.screenWidth);
    }
    runMainLoop(window, renderer);
}

} // namespace

int main(int argc, char** argv) {
    returnLargeBlocksToTheSystem();
    CLI::App commandLine("Rollgrave: aim, roll, and send the zombies back to bed.", "rollgrave");
    HostOptions options;
    options.addTo(commandLine);
    bool turned = false;
    commandLine.add_flag("--turned", turned, "Hold the phone on its side, in a landscape window");
    // Captured by reference, so that `play` sees the values the parser has stored in them.
    return runProgram(commandLine, argc, argv, [&] { play(options, turned); });
}

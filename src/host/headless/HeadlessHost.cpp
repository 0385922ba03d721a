/*
 * Runs the game without a window, on a clock that moves with the ticks counted in `step` instead
 * of with real time. `run` and `runUntil` turn virtual seconds into steps, and `attach` gives a
 * run its ports and starts collecting its problems. What the game prints or asks to open is kept
 * for the caller to inspect, unless the log goes to standard error.
 */
#include "host/headless/HeadlessHost.h"

#include "engine/base/Encoding.h"
#include "engine/base/Numbers.h"
#include "engine/display/Display.h"
#include "engine/runtime/HttpClient.h"
#include "host/DormantAdapters.h"
#include "host/Paths.h"
#include "host/audio/SilentAudio.h"
#include "host/render/OffscreenRenderer.h"
#include "host/render/SdlPictureCodec.h"
#include "host/video/FfmpegVideoCodec.h"
#include "social/adapter/AdapterBuilder.h"

#include <fmt/format.h>
#include <thread>

namespace rollgrave::host {

// Either the temporary folder or the lock is set, not both; `attach` and `storageFolder` tell the
// cases apart by the former.
HeadlessHost::HeadlessHost(Setup setup)
    : setup_(std::move(setup)), unixSeconds_(static_cast<double>(setup_.unixSeconds)) {
    if (setup_.storageFolder.empty()) {
        temporaryStorage_.emplace();
    } else {
        storageLock_.emplace(setup_.storageFolder);
    }
}

// Flushing is off for a temporary folder, whose contents go with the host anyway. The listeners
// keep `this`, so the host must outlive the events of the run. `onAttach` comes last, when the
// ports are in place.
void HeadlessHost::attach(Runtime& runtime) {
    addDormantAdapters(social::AdapterBuilder::instance());
    runtime.storage().setFlushing(!temporaryStorage_);
    for (const std::string_view type : {Runtime::UNCAUGHT_ERROR, Runtime::MISSING_CONTENT, Runtime::LOGGED_PROBLEM}) {
        runtime.addEventListener(type, [this](Event& event) { problems_.push_back(event.data().toText()); });
    }
    providePort<PictureCodec>(std::make_shared<SdlPictureCodec>());
    providePort<VideoCodec>(std::make_shared<FfmpegVideoCodec>());
    providePort<Rasterizer>(std::make_shared<OffscreenRenderer>());
    providePort<Audio>(std::make_shared<SilentAudio>());
    if (setup_.onAttach) {
        setup_.onAttach(runtime);
    }
}

// Fractions of a pixel are cut off: a width of 1080 at scale 0.333 gives 359.
Bitmap HeadlessHost::screenshot(double scale) {
    const DrawList& frame = Display::current().draw();
    return port<Rasterizer>()->rasterize(frame, static_cast<int>(frame.area.width * scale),
                                         static_cast<int>(frame.area.height * scale));
}

// Polls in real time until the network is idle, while `ticks_` stands still. The count goes up
// before the tick, so code within it already sees the new time.
void HeadlessHost::step() {
    const auto isNetworkBusy = [] { return port<HttpClient>() && port<HttpClient>()->isBusy(); };
    while (isNetworkBusy()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        runtime().poll();
    }
    ++ticks_;
    runtime().tick();
}

void HeadlessHost::run(double seconds) {
    for (int left = roundToInt(seconds * Runtime::TICKS_PER_SECOND); left > 0; --left) {
        step();
    }
}

// `done` is asked before each step and once more after the last: a limit of two ticks allows three
// questions, and a limit of zero still asks once.
bool HeadlessHost::runUntil(const std::function<bool()>& done, double limitSeconds) {
    for (int left = roundToInt(limitSeconds * Runtime::TICKS_PER_SECOND); !done(); --left) {
        if (left <= 0) {
            return false;
        }
        step();
    }
    return true;
}

std::string HeadlessHost::storageFolder() const {
    return temporaryStorage_ ? temporaryStorage_->path() : setup_.storageFolder;
}

std::string HeadlessHost::applicationFolder() const {
    return setup_.applicationFolder.empty() ? executableFolder() : setup_.applicationFolder;
}

// Reckoned from the total count of ticks, so that rounding does not add up: at 30 ticks a second,
// three ticks would make 100 ms, not three times 33.
std::int64_t HeadlessHost::unixMilliseconds() const {
    return saturateToInt64(unixSeconds_ * 1000) + ticks_ * 1000 / Runtime::TICKS_PER_SECOND;
}

void HeadlessHost::print(std::string_view line) {
    if (setup_.printsLog) {
        fmt::print(stderr, "{}\n", line);
    } else {
        console_.append(line).push_back('\n');
    }
}

// Opens nothing: a web address is recorded and reported as opened, any other is refused.
bool HeadlessHost::openUrl(std::string_view address) {
    if (isWebAddress(address)) {
        openedUrls_.emplace_back(address);
    }
    return isWebAddress(address);
}

} // namespace rollgrave::host

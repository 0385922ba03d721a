#include "engine/display/Display.h"
#include "engine/display/draw/PixelCount.h"
#include "host/render/PatchSheet.h"
#include "host/render/VisibleParts.h"
#include "playtest/Script.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace rollgrave::playtest {
namespace {

/// The portrait window that a 1920 x 1080 desktop gives the game, in pixels.
constexpr int WINDOW_WIDTH = 547;
constexpr int WINDOW_HEIGHT = 972;

/// The pixels of the picture files that a list shows, as the renderer keeps them.
class PictureFiles {
public:
    /// The list as the renderer draws it: quads of picture files lose their transparent parts.
    DrawList& trim(const DrawList& list, Point pixelsPerUnit) {
        trimmed_ = list;
        if (std::erase_if(pixels_, [](const auto& entry) { return entry.first.expired(); }) > 0) {
            parts_.forget();
        }
        parts_.trim(trimmed_, [&](const DrawCall& call, std::size_t quad) -> host::VisibleParts::Source {
            const Vertex* corners = &trimmed_.vertices[quad * 4];
            if (corners->slot == Vertex::NO_TEXTURE ||
                !host::PatchSheet::serves(*call.textures[corners->slot].picture)) {
                return {};
            }
            const auto& picture = call.textures[corners->slot].picture;
            const host::Patch patch = host::PatchSheet::patchFor(corners, *picture, pixelsPerUnit);
            return {&pixels_.try_emplace(picture, *picture, codec_).first->second,
                    host::VisibleParts::reachOf(patch.stepX), host::VisibleParts::reachOf(patch.stepY)};
        });
        return trimmed_;
    }

private:
    host::SdlPictureCodec codec_;
    std::map<std::weak_ptr<const Picture>, host::TiledPixels, std::owner_less<>> pixels_;
    host::VisibleParts parts_;
    DrawList trimmed_;
};

/// Plays the script, then batches frame after frame of what it leads to and counts the pixels that drawing each one
/// writes. "coverage" is the pixels written per pixel of the window: 1 is each pixel written once.
void countFrames(benchmark::State& state, std::string_view script) {
    Session::Options options;
    options.quiet = true;
    Session session(options);
    std::istringstream lines{std::string(script)};
    Script().run(session, lines, "benchmark");

    Display& display = Display::current();
    PictureFiles files;
    PixelCount count;
    for (auto _ : state) {
        session.step();
        const DrawList& list = display.draw();
        const Point pixelsPerUnit{WINDOW_WIDTH / list.area.width, WINDOW_HEIGHT / list.area.height};
        count = countPixels(files.trim(list, pixelsPerUnit), WINDOW_WIDTH, WINDOW_HEIGHT);
        benchmark::DoNotOptimize(count);
    }
    const double window = static_cast<double>(WINDOW_WIDTH) * WINDOW_HEIGHT;
    state.counters["coverage"] = count.total() / window;
    state.counters["pictures"] = count.pictures / window;
    state.counters["plain"] = count.plain / window;
    state.counters["cleared"] = count.cleared / window;
    state.counters["masks"] = count.masks / window;
    state.counters["composited"] = count.composited / window;
    state.counters["layers"] = static_cast<double>(count.layers);
    state.counters["calls"] = static_cast<double>(count.calls);
    session.exit();
}

constexpr std::string_view MAP = "given level 40\nsettle\nuntil map\nwait 2\n";
constexpr std::string_view BALLS_SHOP =
    "given level 40\nsettle\nuntil map\ntap hud.btn_balls\nuntil window BallsShopWindow\n";
constexpr std::string_view LEVEL_START =
    "given level 40\nsettle\nuntil map\ntap map.btn_play\nuntil window GameEnterWindow\n";
constexpr std::string_view LEVEL = "given level 40\nplay\nshoot -80\nwait 1\n";

BENCHMARK_CAPTURE(countFrames, Map, MAP)->Name("OverdrawMap")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(countFrames, BallsShop, BALLS_SHOP)->Name("OverdrawBallsShop")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(countFrames, LevelStart, LEVEL_START)->Name("OverdrawLevelStart")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(countFrames, Level, LEVEL)->Name("OverdrawLevel")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rollgrave::playtest

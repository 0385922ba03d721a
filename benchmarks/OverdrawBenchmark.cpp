#include "engine/display/Display.h"
#include "engine/display/draw/PixelCount.h"
#include "host/render/PatchSheet.h"
#include "host/render/VisibleParts.h"
#include "playtest/Script.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <string>
#include <utility>

namespace rollgrave::playtest {
namespace {

/// The windows that a 1920 x 1080 desktop gives the game, upright and turned, in pixels.
constexpr Point UPRIGHT_WINDOW{547, 972};
constexpr Point TURNED_WINDOW{1728, 972};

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

/// Plays the script, then batches frame after frame of what it leads to and counts the pixels that drawing them
/// writes, on average. "coverage" is the pixels written per pixel of the window: 1 is each pixel written once.
void countFrames(benchmark::State& state, std::string_view script, Point window) {
    const int width = static_cast<int>(window.x);
    const int height = static_cast<int>(window.y);
    Session::Options options;
    options.quiet = true;
    Session session(options);
    std::istringstream lines{std::string(script)};
    Script().run(session, lines, "benchmark");

    Display& display = Display::current();
    PictureFiles files;
    PixelCount count;
    std::uint64_t keptBackdrop = 0;
    for (auto _ : state) {
        session.step();
        const DrawList& list = display.draw();
        const Point pixelsPerUnit{width / list.area.width, height / list.area.height};
        const bool kept = list.backdrop && list.backdrop->version == keptBackdrop;
        count += countPixels(files.trim(list, pixelsPerUnit), width, height, kept);
        keptBackdrop = list.backdrop ? list.backdrop->version : keptBackdrop;
        benchmark::DoNotOptimize(count);
    }
    const double pixels = window.x * window.y * static_cast<double>(state.iterations());
    state.counters["coverage"] = count.total() / pixels;
    state.counters["pictures"] = count.pictures / pixels;
    state.counters["plain"] = count.plain / pixels;
    state.counters["cleared"] = count.cleared / pixels;
    state.counters["masks"] = count.masks / pixels;
    state.counters["composited"] = count.composited / pixels;
    state.counters["copied"] = count.copied / pixels;
    state.counters["layers"] = static_cast<double>(count.layers) / static_cast<double>(state.iterations());
    state.counters["calls"] = static_cast<double>(count.calls) / static_cast<double>(state.iterations());
    session.exit();
}

/// Frames counted: two seconds, which show every refresh of a kept backdrop in its proportion.
constexpr benchmark::IterationCount FRAMES = 120;

constexpr std::string_view MAP = "given level 40\nsettle\nuntil map\nwait 2\n";
constexpr std::string_view BALLS_SHOP =
    "given level 40\nsettle\nuntil map\ntap hud.btn_balls\nuntil window BallsShopWindow\nwait 1\n";
constexpr std::string_view LEVEL_START =
    "given level 40\nsettle\nuntil map\ntap map.btn_play\nuntil window GameEnterWindow\nwait 1\n";
constexpr std::string_view LEVEL = "given level 40\nplay\nshoot -80\nwait 1\n";

constexpr std::string_view SHOP =
    "given level 40\nsettle\nuntil map\ntap hud.btn_shop\nuntil window BankWindowNew\nwait 1\n";
constexpr std::string_view SUBSCRIPTION =
    "given level 40\nsettle\nuntil map\ntap hud.btn_sub\nuntil window BankSubscribtionWindow\nwait 1\n";

constexpr std::string_view TURN = "rotate\nwait 1\n";

/// Each screen is counted upright, then turned, as "Overdraw<name>" and "Overdraw<name>Turned".
const bool REGISTERED = [] {
    constexpr std::pair<std::string_view, std::string_view> SCREENS[] = {
        {"Map", MAP},   {"BallsShop", BALLS_SHOP},      {"LevelStart", LEVEL_START},
        {"Shop", SHOP}, {"Subscription", SUBSCRIPTION}, {"Level", LEVEL},
    };
    for (const bool turned : {false, true}) {
        for (const auto& [name, script] : SCREENS) {
            const std::string steps = std::string(script) + (turned ? std::string(TURN) : "");
            benchmark::RegisterBenchmark(("Overdraw" + std::string(name) + (turned ? "Turned" : "")).c_str(),
                                         [steps, turned](benchmark::State& state) {
                                             countFrames(state, steps, turned ? TURNED_WINDOW : UPRIGHT_WINDOW);
                                         })
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(FRAMES);
        }
    }
    return true;
}();

} // namespace
} // namespace rollgrave::playtest

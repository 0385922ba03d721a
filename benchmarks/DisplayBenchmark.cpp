/*
 * Times Display::draw() on a scene that is laid out once, before the loop. Each iteration turns
 * the moving nodes, rewrites some counts and then draws, so the measured time covers those changes
 * as well as the draw list.
 */
#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "host/headless/HeadlessHost.h"
#include "support/DiscFont.h"

#include <benchmark/benchmark.h>

namespace rollgrave {
namespace {

/// Builds the draw list of a busy field in which everything moves: 200 balls, and 120 zombies of six parts and an
/// outlined count, a tenth of which change on each frame.
void BusyFrame(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    test::registerDiscFont();
    Display& display = Display::current();
    const TexturePtr bodies = Texture::fromColor(90, 90, WHITE);
    const TexturePtr balls = Texture::fromColor(40, 40, WHITE);

    std::vector<DisplayObjectPtr> moving;
    std::vector<std::shared_ptr<TextField>> counts;
    for (int index = 0; index < 120; ++index) {
        const auto zombie = display.stage().addChild(create<Sprite>());
        // Eleven to a row, 98 apart: index 25 goes to (294, 196).
        zombie->setPosition(index % 11 * 98, index / 11 * 98);
        for (int part = 0; part < 6; ++part) {
            moving.push_back(zombie->addChild(create<Image>(bodies)));
        }
        counts.push_back(zombie->addChild(create<TextField>(70, 45, "100", TextFormat{"disc", 40})));
        counts.back()->editStyle().setupOutline(0.1, BLACK);
    }
    for (int index = 0; index < 200; ++index) {
        moving.push_back(display.stage().addChild(create<Image>(balls)));
        moving.back()->setPosition(index * 5, index * 9);
    }

    std::size_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const auto& node : moving) {
            // The angle differs from the frame before: it climbs by 0.002 to 0.198, then drops
            // back to 0.
            node->setRotation(static_cast<double>(frame % 100) / 500);
        }
        // Frame 13 rewrites counts 3, 13 and so on to 113, twelve in all; ten frames reach each
        // count once.
        for (std::size_t index = frame % 10; index < counts.size(); index += 10) {
            // Stays within 100 to 999, so the text keeps three digits.
            counts[index]->setText(std::to_string(100 + frame % 900));
        }
        benchmark::DoNotOptimize(display.draw());
    }
    // These draws come after the loop and are not timed.
    state.counters["calls"] = static_cast<double>(display.draw().commands.size());
    state.counters["quads"] = static_cast<double>(display.draw().vertices.size()) / 4;
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rollgrave

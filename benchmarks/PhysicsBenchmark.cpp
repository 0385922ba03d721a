/*
 * Times Space::step on a crowd of balls. The arena and the balls are set up before the timed loop
 * and keep their state between iterations, so each iteration times the next moment of one
 * simulation.
 */
#include "engine/base/Random.h"
#include "engine/physics/Space.h"

#include <benchmark/benchmark.h>
#include <numbers>

namespace rollgrave {
namespace {

/// One 1/60 s step of many balls in a closed arena with 55 blocks. Arguments: balls, px per second.
void Physics(benchmark::State& state) {
    constexpr double WIDTH = 1276;
    constexpr double HEIGHT = 1674;
    constexpr double BLOCK = 116;
    constexpr double WALL = 1000;

    Space space({0, 0, WIDTH, HEIGHT});
    std::vector<std::unique_ptr<Body>> bodies;
    const auto addBox = [&](const Rect& area) {
        bodies.emplace_back(Body::solid({CollisionShape::box(area)}))->setSpace(&space);
    };
    // The walls lie outside the arena, and the top and bottom ones run past its corners, so no gap
    // is left.
    addBox({-WALL, -WALL, WIDTH + 2 * WALL, WALL});
    addBox({-WALL, HEIGHT, WIDTH + 2 * WALL, WALL});
    addBox({-WALL, 0, WALL, HEIGHT});
    addBox({WIDTH, 0, WALL, HEIGHT});
    for (int row = 1; row <= 11; row += 2) {
        for (int column = 0; column < 11; ++column) {
            // The odd rows 1 to 9 each leave out one column, 3 in row 1 and 9 in row 3; row 11 has
            // its odd columns only: 5 * 10 + 5 = 55 blocks.
            if (row == 11 ? column % 2 == 1 : column != row * 3 % 11) {
                addBox({column * BLOCK, row * BLOCK, BLOCK, BLOCK});
            }
        }
    }

    // The fixed seed gives the same launch angles in every run.
    Random random(1);
    for (int i = 0; i < state.range(0); ++i) {
        const double angle = random.between(-std::numbers::pi, 0);
        Body& ball = *bodies.emplace_back(Body::ball(20));
        ball.setPosition({638, 1607});
        ball.setVelocity(Point::polar(static_cast<double>(state.range(1)), angle));
        ball.setSpace(&space);
    }
    double contacts = 0;
    space.setContactHook([&](const Contact&) { ++contacts; });

    for (auto _ : state) {
        space.step(1.0 / 60);
    }
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Physics)->Args({200, 3000})->Args({200, 9720})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rollgrave

#include "engine/display/Display.h"
#include "gameplay/aim/Laser.h"
#include "gameplay/turn/Volley.h"
#include "support/FieldTest.h"

#include <benchmark/benchmark.h>

namespace rollgrave::test {
namespace {

using namespace gameplay;

/// The real game with 120 zombies that never die: eleven full rows but for a gap in the lowest.
class CrowdedField final : public FieldTest {
public:
    CrowdedField() {
        constexpr std::array SHAPES{Kind::LOCKER_MOVABLE, Kind::LOCKER_CIRCLE,   Kind::LOCKER_MOVABLE,
                                    Kind::LOCKER_RHOMB,   Kind::TRIANGLE_TYPE_1, Kind::LOCKER_HEXAGON};
        Level level;
        for (const Cell cell : cellsOf({0, 0}, GAME_WIDTH, level.rows)) {
            if (cell != Cell{5, 10}) {
                level.pieces.push_back({SHAPES[level.pieces.size() % SHAPES.size()], cell, 999});
            }
        }
        play(level);
    }

    /// Keeps a volley running with that many balls, spread over the free part of the field.
    void keepInFlight(std::size_t balls) {
        if (!field->isMoving()) {
            launchAt(FLAT);
        }
        Volley& volley = field->getVolley();
        while (volley.getBalls().size() < balls) {
            volley.burst(1, {runtime().random().between(30, FIELD_WIDTH - 30), 1450});
            volley.getBalls().back()->turn(180 * DEGREE);
        }
        for (const GameObjectPtr& zombie : field->getGrid().objects()) {
            if (zombie->asLocker()->getCount() < 500) {
                zombie->asLocker()->setCount(999);
            }
        }
    }

    using FieldTest::field;
    using FieldTest::host;

private:
    void TestBody() override {}
};

/// One tick and the batching of its picture, with 200 balls among 120 zombies. The graphics card plays no part.
void FieldFrame(benchmark::State& state) {
    CrowdedField game;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.keepInFlight(200);
        state.ResumeTiming();
        game.host.step();
        drawCalls = std::max(drawCalls, Display::current().draw().commands.size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(FieldFrame)->Unit(benchmark::kMicrosecond);

/// Tracing and laying out the super aim's three legs.
void AimUpdate(benchmark::State& state) {
    CrowdedField game;
    const auto laser = game.field->addChild(create<Laser>(*game.field, true));
    double angle = Laser::MIN_ANGLE;
    for (auto _ : state) {
        angle = angle > Laser::MAX_ANGLE ? Laser::MIN_ANGLE : angle + 0.01;
        laser->update(angle);
    }
}
BENCHMARK(AimUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rollgrave::test

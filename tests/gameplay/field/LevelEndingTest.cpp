#include "gameplay/field/LevelEnding.h"

#include "support/FieldTest.h"

namespace rollgrave::test {
namespace {

using namespace gameplay;
using enum GameObjectType;

class LevelEndingTest : public FieldTest {};

TEST_F(LevelEndingTest, AVolleyOfTheMostBallsThatALevelMayHoldEndsWithinAMinute) {
    // Zombies that no volley wears down, among metal, and a shot that bounces between them.
    Level level{.balls = LevelEnding::MOST_BALLS};
    for (int i = 0; i < 40; ++i) {
        const int index = i * 7 % 99;
        level.pieces.push_back({i % 5 == 0 ? UNREMOVABLE_RECT : LOCKER_MOVABLE, {index % 11, index / 11}, 9999});
    }
    play(level);
    const std::int64_t launched = host.unixMilliseconds();
    launchAt(-60);
    ASSERT_TRUE(host.runUntil([&] { return !field->isMoving(); }, 60));
    // All leave within 20 s; the last ones fly at the base speed, which the volley's speed-up does not change.
    EXPECT_GT(host.unixMilliseconds() - launched, LevelEnding::MOST_BALLS * 4 * 1000 / 60);
}

} // namespace
} // namespace rollgrave::test

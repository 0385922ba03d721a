/*
 * Compares the flight of a volley with what was shown or settled beforehand: the aim line, the
 * launch rhythm, the chosen ball's effect, the random seed and the shot forecast. Some tests step
 * the host frame by frame and read the balls in flight. Others let the turn end and read the
 * counts, usually one row lower, since the zombies step down after the volley.
 */
#include "gameplay/turn/Volley.h"

#include "core/Game.h"
#include "engine/display/Display.h"
#include "gameplay/aim/GameTouchController.h"
#include "gameplay/aim/Player.h"
#include "gameplay/aim/ShotForecast.h"
#include "model/user/UserData.h"
#include "support/FieldTest.h"

namespace rollgrave::test {
namespace {

using namespace gameplay;
using enum GameObjectType;

class VolleyTest : public FieldTest {
protected:
    // Spreads 40 pieces over the top 9 rows. 7 and 99 share no factor, so no cell comes up twice:
    // piece 15 gets 105 % 99 = 6, which is {6, 0}, and the strength 2 + 15 % 9 = 8. The kinds are
    // dealt out in turn, so the list must not be empty.
    static Level mixedLevel(std::vector<Kind> kinds, int balls) {
        Level level{.balls = balls};
        for (int i = 0; i < 40; ++i) {
            const int index = i * 7 % 99;
            level.pieces.push_back(
                {kinds[static_cast<std::size_t>(i) % kinds.size()], {index % 11, index / 11}, 2 + i % 9});
        }
        return level;
    }

    const std::vector<Point>& aimLine() const { return field->getTouchController().getLaser()->getPoints(); }
    const std::vector<BallPtr>& balls() const { return field->getVolley().getBalls(); }
};

// Clamping the share to 0..1 measures to the end of a leg when the point lies past it: for the leg
// (0, 0) to (10, 0) and the point (13, 4), 1.3 becomes 1 and the distance is 5. Each leg needs a
// length, as its square is divided by.
double distanceToLine(Point point, const std::vector<Point>& line) {
    double least = 1e9;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point leg = line[i] - line[i - 1];
        const double share = std::clamp((point - line[i - 1]).dot(leg) / leg.lengthSquared(), 0.0, 1.0);
        least = std::min(least, (line[i - 1] + leg * share - point).length());
    }
    return least;
}

TEST_F(VolleyTest, TheFirstBallFollowsTheAimLine) {
    for (const double degrees : {-20.0, -57.0, -78.0, -131.0}) {
        Level level = mixedLevel({LOCKER_MOVABLE, LOCKER_CIRCLE, TRIANGLE_TYPE_3, KEY_INGAME, LOCKER_HEXAGON}, 3);
        play(level);
        stats().onBoostUse(item("golden_aim_for_level"));
        aim(degrees);
        // A copy, because aimLine() refers to the laser's own points, which need not outlast the
        // launch.
        const std::vector<Point> line = aimLine();
        ASSERT_GE(line.size(), 3u);
        EXPECT_EQ(stats().getKeysRemoved(), 0);
        double length = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            length += (line[i] - line[i - 1]).length();
        }
        launchAt(degrees);
        // At 3000 a second and 60 frames a second a ball covers 50 a frame. The loop stops before
        // the line runs out: a length of 1020 gives 20 frames.
        for (int frame = 1; frame * 50 < length; ++frame) {
            host.step();
            ASSERT_LT(distanceToLine(balls().front()->position(), line), 1e-6) << degrees << " at frame " << frame;
        }
    }
}

// The line turns 21 below the top and shows 250 of the way back, to 271. Pointing below the
// launcher gives no line and no shot, while an aim 1 degree above the horizontal is raised to 5.
TEST_F(VolleyTest, TheOrdinaryAimShowsTheStartOfTheSecondLegAndRefusesToPointDown) {
    play({{{LOCKER_MOVABLE, {0, 0}, 9}}});
    aim(-90);
    ASSERT_EQ(aimLine().size(), 3u);
    EXPECT_NEAR(aimLine()[1].y, 21, 1e-6);
    EXPECT_NEAR(aimLine()[2].y, 21 + 250, 1e-6);

    const Point below = field->localToGlobal(LAUNCHER_HOME + Point{100, 10});
    Display::current().pointerMove(below);
    EXPECT_TRUE(aimLine().empty());
    Display::current().pointerUp(below);
    EXPECT_FALSE(field->isMoving());

    launchAt(-1);
    host.step();
    EXPECT_NEAR(balls().front()->getBody()->velocity().angle(), -5 * DEGREE, 1e-9);
}

TEST_F(VolleyTest, LaunchesEveryFourthFramePausesAndSpeedsUpTwice) {
    play({{{LOCKER_MOVABLE, {0, 0}, 999}}, 20});
    launchAt(FLAT);
    // The first ball leaves on frame 1 and the last on frame 1 + 19 * 4 = 77, so one is still in
    // hand after 76.
    host.run(76.0 / 60);
    EXPECT_EQ(field->getPlayer().ballsCount(), 1);
    host.step();
    EXPECT_EQ(balls().size(), 20u);

    field->onExit();
    const Point frozenAt = balls().front()->position();
    host.run(15);
    EXPECT_EQ(balls().front()->position(), frozenAt);
    EXPECT_NEAR(balls().front()->getBody()->velocity().length(), 3000 * 1.8 * 1.8, 1e-6);
    around.closeWindow();
    settle();
    EXPECT_EQ(field->getPlayer().ballsCount(), 20);
    EXPECT_GT(countAt({0, 1}), 0);
}

// The second ball takes one point off the struck zombie, so ball_27 accounts for 9 of its 10. The
// losses beside, above and at the corner come from the leading ball alone.
TEST_F(VolleyTest, OnlyTheLeadingBallHasItsItemsEffect) {
    const struct {
        std::string ball;
        int struck, beside, above, diagonal; ///< points lost to two balls
    } cases[] = {
        {"ball_2", 2, 0, 0, 0},  {"ball_22", 5, 0, 0, 0}, {"ball_23", 7, 0, 0, 0}, {"ball_27", 10, 0, 0, 0},
        {"ball_19", 3, 0, 0, 1}, {"ball_20", 4, 0, 0, 2}, {"ball_24", 3, 0, 1, 0}, {"ball_26", 3, 1, 0, 0},
    };
    for (const auto& [ball, struck, beside, above, diagonal] : cases) {
        core::Game::getUser().getBalls().update(Value::object({{"active_ball", item(ball)->getId()}}));
        Level level{.balls = 2};
        for (const Cell cell : {Cell{5, 5}, {9, 5}, {5, 1}, {4, 4}}) {
            level.pieces.push_back({LOCKER_MOVABLE, cell, 50});
        }
        play(level);
        shoot();
        EXPECT_THAT((std::array{countAt({5, 6}), countAt({9, 6}), countAt({5, 2}), countAt({4, 5})}),
                    testing::ElementsAre(50 - struck, 50 - beside, 50 - above, 50 - diagonal))
            << ball;
    }
}

TEST_F(VolleyTest, AFreezingBallHoldsAZombieBack) {
    for (const char* ball : {"ball_21", "ball_25"}) {
        core::Game::getUser().getBalls().update(Value::object({{"active_ball", item(ball)->getId()}}));
        // The portal drops the ball into a slot, where it rattles against the zombie until the volley is cut short.
        play({{{PORTAL_IN, {5, 10}}, {PORTAL_OUT, {1, 3}}, {LOCKER_MOVABLE, {1, 2}, 999}, {UNREMOVABLE_RECT, {1, 4}}}});
        // Held by pointer, so that its row can be read after the turn wherever it stands. Its 999
        // points let it outlast the rattling ball.
        const LockerPtr zombie = field->getGrid().lockerAt({1, 2});
        launchAt(UP);
        EXPECT_TRUE(host.runUntil([&] { return zombie->isFrozen(); }, 3)) << ball;
        field->skipMoving();
        settle();
        EXPECT_EQ(zombie->anchor().y, 2);
    }
}

// The state gathers the stats, the launcher's place and each object's cell and count. Seed 6 must
// give another state: if the level drew no random numbers, the equality for seed 5 would prove
// nothing.
TEST_F(VolleyTest, TheSameSeedGivesTheSameGame) {
    const auto playOut = [this](std::uint64_t seed) {
        runtime().random() = Random(seed);
        play(mixedLevel({LOCKER_MOVABLE, UPPER, ROCKET_GENERATOR, LOCKER_RECT_BALLS_BONUS, TURNSTILE_11_4_C,
                         LOCKER_CIRCLE, FREEZE_GENERATOR, ROTATABLE_ROCKET, LOCKER_MOVABLE, LOCKER_RHOMB},
                        6));
        shoot(-61);
        shoot(-104);
        Value state = Value::array({stats().getServerStats(), field->getPlayer().x()});
        for (const GameObjectPtr& object : field->getGrid().objects()) {
            state.push(Value::array({object->anchor().x, object->anchor().y, object->getSaveEntry().count}));
        }
        return state;
    };
    const Value first = playOut(5);
    EXPECT_EQ(playOut(5), first);
    EXPECT_NE(playOut(6), first);
}

TEST_F(VolleyTest, AnExactForecastIsWhatTheVolleyThenDoes) {
    for (const double degrees : {-33.0, -66.0, -118.0}) {
        play(mixedLevel({LOCKER_MOVABLE, HORIZONTAL_BOMB, LOCKER_MOVABLE, LOCKER_BOMB_9, BONUS_BALLS, VERTICAL_BOMB,
                         MOVABLE_PROTECTED_CLOSE, TRIANGLE_TYPE_3, ROTATABLE_ROCKET},
                        8));
        ShotForecast forecast(*field);
        // Kept in the order of the forecast's targets, because the counts are compared place by
        // place.
        std::vector<LockerPtr> zombies;
        for (const ShotForecast::Target& target : forecast.targets()) {
            zombies.push_back(field->getGrid().lockerAt(target.cell));
        }
        // A forecast at -1 radian, about -57 degrees, whose result is dropped: it must not
        // influence the one that follows.
        forecast.fire(-1);
        const auto foretold = forecast.fire(degrees * DEGREE, ShotForecast::Precision::Exact);
        shoot(degrees);
        std::vector<int> counts;
        for (const LockerPtr& zombie : zombies) {
            // A zombie that the grid no longer holds in its cell is gone and counts as 0, whatever
            // count the object still carries.
            counts.push_back(field->getObject(zombie->anchor()) == zombie ? zombie->getCount() : 0);
        }
        EXPECT_GT(foretold.damage, 0);
        EXPECT_EQ(foretold.counts, counts) << degrees;
        EXPECT_EQ(8 + foretold.extraBalls, field->getPlayer().ballsCount());
        EXPECT_NEAR(foretold.landingX, field->getPlayer().x(), 1e-3);
    }
}

} // namespace
} // namespace rollgrave::test

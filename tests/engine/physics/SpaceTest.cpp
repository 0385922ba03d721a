/*
 * Flies balls through a `Space` of solid blocks and pickups, and checks where they bounce, what
 * they touch and how fast they leave. The fixture owns the bodies, counts contacts per obstacle
 * and passes each contact on to `onContact`, where a test may record it or change the scene in the
 * middle of a step. Results are held against geometry computed apart from the space, or against
 * positions worked out by hand. Shape outlines are checked on their own at the end.
 */
#include "engine/physics/Space.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace rollgrave::test {
namespace {

class SpaceTest : public ::testing::Test {
protected:
    static constexpr double STEP = 1.0 / 60;
    static constexpr double RADIUS = 20;

    SpaceTest() {
        space.setContactHook([this](const Contact& contact) {
            // Counted before the test's own hook runs, as that hook may destroy the obstacle.
            ++contacts[&contact.obstacle];
            if (onContact) {
                onContact(contact);
            }
        });
    }

    Body& add(std::unique_ptr<Body> body, Point position) {
        // Placed before it joins, so the space first meets the body at its final position.
        body->setPosition(position);
        body->setSpace(&space);
        // The vector holds pointers, so the returned reference stays valid when more bodies are
        // added, until the body is erased.
        return *bodies.emplace_back(std::move(body));
    }
    Body& block(const Rect& area) { return add(Body::solid({CollisionShape::box(area)}), {}); }
    Body& pickup(Point centre) { return add(Body::sensor({CollisionShape::circle(30)}), centre); }
    Body& ball(Point position, Point velocity) {
        Body& body = add(Body::ball(RADIUS), position);
        body.setVelocity(velocity);
        return body;
    }

    /// A closed arena with every sort of shape in it.
    void buildCrowdedArena() {
        // The walls leave an inner area of 1276 x 1674, the same as the space's own.
        for (const Rect& wall : {Rect{-1000, -1000, 3276, 1000}, Rect{-1000, 1674, 3276, 1000},
                                 Rect{-1000, -100, 1000, 3000}, Rect{1276, -100, 1000, 3000}}) {
            block(wall);
        }
        const std::vector<CollisionShape> shapes{
            CollisionShape::box({-58, -58, 116, 116}),
            CollisionShape::polygon({{-58, 58}, {-58, -58}, {58, 58}}),
            CollisionShape::circle(58),
            CollisionShape::polygon({{-58, 0}, {-29, -58}, {29, -58}, {58, 0}, {29, 58}, {-29, 58}}),
            CollisionShape::box({-58, -14.5, 116, 29}).placed({}, 0.6),
        };
        // Cells are 116 px wide, and 11 of them fill the width of 1276. Cell 15 is in column 4 of
        // row 1, so its centre is (522, 174); 15 % 7 is 1, so it gets a solid, and 15 % 5 picks
        // the box. The 13 rows end at y = 1508, which leaves a free strip below for starting
        // shots.
        for (int cell = 0; cell < 11 * 13; ++cell) {
            const Point centre{cell % 11 * 116.0 + 58, cell / 11 * 116.0 + 58};
            if (cell % 7 < 3) {
                add(Body::solid({shapes[static_cast<std::size_t>(cell) % shapes.size()]}), centre);
            } else if (cell % 7 == 4) {
                pickup(centre);
            }
        }
    }

    /// px between the ball and the nearest solid shape, found without the space's help.
    double clearance(const Body& of) const {
        // Stays at 1e9 when no solid is near. A negative result is an overlap: a centre 15 px from
        // a face gives 15 - 20 = -5.
        double least = 1e9;
        for (const auto& body : bodies) {
            for (const CollisionShape& shape : body->shapes()) {
                if (body->type() == BodyType::Solid &&
                    shape.extent().overlaps(
                        {of.position() - Point{RADIUS, RADIUS}, of.position() + Point{RADIUS, RADIUS}})) {
                    least = std::min(least, shape.separation(of.position()).distance - RADIUS);
                }
            }
        }
        return least;
    }

    // Declared before `bodies`, so the bodies are destroyed while the space they point to still
    // exists.
    Space space{{0, 0, 1276, 1674}};
    std::vector<std::unique_ptr<Body>> bodies;
    std::map<const Body*, int> contacts;
    Space::ContactHook onContact;
};

/// Whether a point that flies from `from` to `to` comes from outside to within `range` of `centre`.
bool entersCircle(Point from, Point to, Point centre, double range) {
    const Point path = to - from;
    // The share of the path at which the point is closest to the centre, held to the leg's two
    // ends. From (0, 0) to (100, 0) with the centre at (60, 30), it is 0.6 and the distance there
    // is 30. The lower bound on the divisor covers a leg of no length.
    const double share = std::clamp((centre - from).dot(path) / std::max(path.dot(path), 1e-12), 0.0, 1.0);
    // A leg that starts inside the circle or on its rim does not count, so a pickup crossed over
    // several legs is counted on the leg that enters it.
    return (from - centre).length() > range + 1e-5 && (from + path * share - centre).length() < range;
}

TEST_F(SpaceTest, RandomShotsNeverEnterABlockMissAPickupOrChangeSpeed) {
    buildCrowdedArena();
    std::vector<Point> pickups;
    for (const Body* obstacle : space.obstacles()) {
        if (obstacle->type() == BodyType::Sensor) {
            pickups.push_back(obstacle->position());
        }
    }
    Point legStart;
    int crossed = 0;
    int collected = 0;
    // Ends a straight leg of the flight and counts the pickups that it entered. When a seam
    // reports two blocks at one position, the second leg has no length and adds nothing.
    const auto endLeg = [&](Point end) {
        for (const Point centre : pickups) {
            crossed += entersCircle(legStart, end, centre, 30 + RADIUS);
        }
        legStart = end;
    };
    onContact = [&](const Contact& contact) {
        if (contact.obstacle.type() == BodyType::Sensor) {
            ++collected;
        } else {
            endLeg(contact.ball.position());
        }
    };

    Random random(7);
    Body& shot = ball({}, {});
    for (int i = 0; i < 10'000; ++i) {
        // These speeds make 50 px and 162 px per step, the second more than a whole cell.
        const double speed = i % 2 == 0 ? 3000 : 9720;
        const double angle = random.between(-std::numbers::pi, 0);
        // At y = 1607 the ball is clear of the blocks and of every pickup, and the negative angles
        // send it up.
        legStart = {random.between(RADIUS, 1276 - RADIUS), 1607};
        shot.setPosition(legStart);
        shot.setVelocity(Point::polar(speed, angle));
        for (int step = 0; step < 16; ++step) {
            space.step(STEP);
            ASSERT_GT(clearance(shot), -1e-6) << "shot " << i;
        }
        // The flight after the last bounce has no contact to end it, so it is closed here before
        // the counts are compared.
        endLeg(shot.position());
        ASSERT_EQ(collected, crossed) << "shot " << i;
        ASSERT_NEAR(shot.velocity().length(), speed, 1e-9) << "shot " << i;
    }
    EXPECT_GT(collected, 1000);
}

TEST_F(SpaceTest, ASeamIsAFlatWallThatHitsBothBlocks) {
    Body& left = block({0, 0, 116, 116});
    Body& right = block({116, 0, 116, 116});
    const struct {
        double contactX;
        int leftHits;
        int rightHits;
    } cases[] = {{116, 1, 1}, {115, 1, 1}, {117, 1, 1}, {106, 1, 0}, {126, 0, 1}};
    for (const auto& [contactX, leftHits, rightHits] : cases) {
        contacts.clear();
        // One step moves the ball by (30, -40). It touches the underside at y = 136, half way, and
        // so at x = `contactX`.
        Body& shot = ball({contactX - 15, 156}, {1800, -2400});
        space.step(STEP);
        EXPECT_EQ(shot.velocity(), (Point{1800, 2400})) << contactX;
        EXPECT_EQ(contacts[&left], leftHits) << contactX;
        EXPECT_EQ(contacts[&right], rightHits) << contactX;
        // Takes the ball out of the space, so it does not fly on during the next cases.
        shot.setSpace(nullptr);
    }
}

TEST_F(SpaceTest, BouncesSeveralTimesInOneStepAndBallsIgnoreEachOther) {
    Body& left = block({-100, 0, 100, 500});
    Body& right = block({60, 0, 100, 500});
    Body& shot = ball({30, 200}, {6000, 0});
    ball({30, 200}, {0, 0});
    space.step(STEP); // 100 px, in a slot that leaves 20 px of play
    // The centre can move between x = 20 and x = 40. The 100 px split into 10 to the right block,
    // then 20, 20, 20 and 20 from side to side, and a last 10 that ends at 30 again.
    EXPECT_EQ(contacts[&right], 3);
    EXPECT_EQ(contacts[&left], 2);
    EXPECT_NEAR(shot.position().x, 30, 1e-9);
}

TEST_F(SpaceTest, AHookMayMoveTurnOrDestroyBodies) {
    Body& entry = pickup({200, 500});
    Body& exit = pickup({800, 800});
    Body& wall = block({700, 600, 200, 100});
    Body& shot = ball({140, 500}, {9000, 0});
    Body& follower = ball({400, 1000}, {60, 0});
    Point struckAt;
    onContact = [&](const Contact& contact) {
        if (&contact.obstacle == &entry) {
            // The ball touches the entry after 10 of its 150 px. The remaining 140 px go up from
            // (800, 800), and the wall's underside stops the centre at y = 720.
            shot.setPosition(exit.position());
            shot.setVelocity({0, -9000});
        } else if (&contact.obstacle == &wall) {
            // Read before the erase, which destroys the ball.
            struckAt = shot.position();
            std::erase_if(bodies, [&](const auto& body) { return body.get() == &shot || body.get() == &wall; });
        }
    };
    space.step(STEP);
    EXPECT_EQ(contacts[&exit], 1);
    EXPECT_EQ(struckAt, (Point{800, 720}));
    ASSERT_EQ(space.liveBodies().size(), 1u);
    EXPECT_NEAR(follower.position().x, 401, 1e-9);
}

TEST_F(SpaceTest, PushesABallOutOfATurnedBladeAndOutOfAWallBuiltOverIt) {
    Body& blade = add(Body::solid({CollisionShape::box({-116, -15, 232, 30})}), {300, 300});
    Body& struck = ball({400, 336}, {0, 0});
    Body& buried = ball({810, 790}, {60, 0});
    // The ball under the blade is 1 px clear of it, so this step makes no contact, and the count
    // of 1 below comes from the turn.
    space.step(STEP);

    blade.setAngle(0.2);
    struck.setVelocity({0, -60});
    for (int cell = 0; cell < 9; ++cell) {
        // The nine blocks form a square from 626 to 974, with the buried ball in the middle one.
        // The nearest free place is about 184 px away, so being pushed out of a single block is
        // not enough.
        block({626.0 + cell % 3 * 116, 626.0 + cell / 3 * 116, 116, 116});
    }
    space.step(STEP);
    EXPECT_GT(clearance(struck), -1e-6);
    EXPECT_GT(struck.velocity().y, 0);
    EXPECT_EQ(contacts[&blade], 1);
    EXPECT_GT(clearance(buried), -1e-6);
    EXPECT_LT((buried.position() - Point{810, 790}).length(), 200);
}

TEST_F(SpaceTest, AProbeForetellsTheBouncesOfABall) {
    buildCrowdedArena();
    Body& shot = ball({}, {});
    for (double angle = -3; angle < -0.1; angle += 0.037) {
        Space::Bounce foretold{{638, 1607}, Point::polar(1, angle)};
        shot.setPosition(foretold.position);
        shot.setVelocity(foretold.direction * 3000);
        std::vector<Point> flown;
        onContact = [&](const Contact& contact) {
            // Two blocks hit at a seam report the same position twice, which is one bounce for the
            // probe.
            if (contact.obstacle.type() == BodyType::Solid && (flown.empty() || flown.back() != shot.position())) {
                flown.push_back(shot.position());
            }
        };
        // The loop ends because the arena is closed and the ball keeps meeting solids. A step may
        // record more than three bounces; the first three are compared.
        while (flown.size() < 3) {
            space.step(STEP);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            // Each answer is the start of the next probe, so an error in one bounce carries into
            // those that follow.
            foretold = space.probe(foretold.position, foretold.direction, RADIUS, 3000).value();
            EXPECT_LT((foretold.position - flown[i]).length(), 1e-6) << angle;
        }
    }
}

TEST(CollisionShapeTest, RefusesOutlinesThatAreNotConvex) {
    // Too few corners, then three corners on one line, then an outline with a dent at (2, 2).
    EXPECT_THROW(CollisionShape::polygon({{0, 0}, {1, 1}}), std::invalid_argument);
    EXPECT_THROW(CollisionShape::polygon({{0, 0}, {1, 1}, {2, 2}}), std::invalid_argument);
    EXPECT_THROW(CollisionShape::polygon({{0, 0}, {9, 0}, {2, 2}, {0, 9}}), std::invalid_argument);
}

} // namespace
} // namespace rollgrave::test

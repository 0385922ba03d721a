/*
 * Plays boss levels 10001 to 10006 and checks what a boss does to the zombies, how it takes damage
 * and how it dies. Setting a boss's count to 1 and striking it once is the short way to its death.
 * Its position is its lower left corner, and it is two tiles wide, so points on its body are
 * reached by adding to x and subtracting from y.
 */
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"
#include "support/FieldTest.h"

namespace rollgrave::test {
namespace {

using namespace gameplay;
using enum GameObjectType;

class BossesTest : public FieldTest {
protected:
    /// Every cell holds a zombie that never moves.
    static Level packedLevel(int id) {
        Level level{.id = id};
        for (const Cell cell : cellsOf({0, 0}, GAME_WIDTH, level.rows)) {
            level.pieces.push_back({LOCKER_NOT_MOVABLE, cell, 10});
        }
        return level;
    }
};

TEST_F(BossesTest, TheFirstTypeCallsZombiesBelowItselfAndHoldsUpTheWin) {
    play({.id = 10001});
    const auto boss = field->getBoss();
    // The first type stands on the top edge of row 0, outside the grid, so the cells beneath it
    // stay free for the zombies it calls.
    EXPECT_EQ(boss->position(), (Point{boss->anchor().x * TILE, TILE}));
    // This is a copy of the list, because the loop below removes objects from the field as it
    // goes.
    const GameObjects called = field->getGrid().objects();
    EXPECT_THAT(called.size(), testing::AnyOf(2u, 3u));
    for (const GameObjectPtr& object : called) {
        EXPECT_EQ(object->anchor().y, 0);
        // The zombies may stand from one column left of the boss to one column right of it: with
        // its anchor in column 4, columns 3 to 6 pass.
        EXPECT_LE(std::abs(object->anchor().x - boss->anchor().x - 0.5), 1.5);
        field->removeObject(*object);
    }
    EXPECT_FALSE(stats().hasResult());

    boss->setCount(500);
    field->addObject(field->getFactory().getObject(LOCKER_BOMB_VERTICAL, 1), {boss->anchor().x + 1, 5});
    hit({boss->anchor().x + 1, 5});
    // The bomb costs the boss 50 of its 500 rather than taking it outright, and the spray then
    // takes 180 of 450, which is 40 percent.
    EXPECT_EQ(boss->getCount(), 450);
    field->getBoostsController().onBoostUsed(item("boost_dec_counter"));
    settle();
    EXPECT_EQ(boss->getCount(), 270);

    boss->setCount(1);
    shoot((boss->position() + Point{TILE, 20} - LAUNCHER_HOME).angle() / DEGREE);
    EXPECT_THAT(around.asked, testing::ElementsAre("boss win"));
}

// A full field leaves no room for new zombies, so one to three of those present grow from 10 to 13
// or 17. An empty field gets new ones instead.
TEST_F(BossesTest, TheSecondTypeStrengthensZombiesOrThrowsNewOnes) {
    play(packedLevel(10002));
    int changed = 0;
    for (const GameObjectPtr& object : field->getGrid().objects()) {
        EXPECT_THAT(object->asLocker()->getCount(), testing::AnyOf(10, 13, 17));
        changed += object->asLocker()->getCount() != 10;
    }
    EXPECT_THAT(changed, testing::AllOf(testing::Ge(1), testing::Le(3)));

    play({.id = 10002});
    EXPECT_FALSE(field->getGrid().objects().empty());
}

TEST_F(BossesTest, TheThirdTypeSwallowsWhatItLandsOn) {
    play(packedLevel(10003));
    const auto boss = field->getBoss();
    // The boss starts with 1000 and gains the count of each of the four zombies under it. Its
    // anchor is its lower left cell: at {4, 6} it covers columns 4 and 5 of rows 5 and 6.
    EXPECT_EQ(boss->getCount(), 1000 + 4 * 10);
    EXPECT_EQ(field->getGrid().emptyCells(0, 10), cellsOf({boss->anchor().x, boss->anchor().y - 1}, 2, 2));
    EXPECT_EQ(boss->position(), field->getGrid().centreOf(boss->anchor()) + (Point{-HALF_TILE, HALF_TILE}));

    play({.id = 10003});
    ASSERT_FALSE(field->getGrid().objects().empty());
    EXPECT_EQ(field->getGrid().objects().front()->anchor().y, field->getBoss()->anchor().y + 1);
}

TEST_F(BossesTest, EveryBossActsAndDiesWithItsOwnArt) {
    for (int id = 10001; id <= 10006; ++id) {
        play({.pieces = {{LOCKER_NOT_MOVABLE, {0, 10}, 9}}, .id = id});
        const auto boss = field->getBoss();
        EXPECT_TRUE(boss->getText()->stage()) << id;
        boss->setCount(1);
        boss->onCollideBall({});
        passTurn();
        EXPECT_TRUE(host.runUntil([&] { return boss->isDisposed(); }, 5)) << id;
    }
}

TEST_F(BossesTest, ADyingBossBurstsFromItsMiddleAndItsFireGoesOutWithIt) {
    play({.pieces = {{LOCKER_NOT_MOVABLE, {0, 10}, 9}}, .id = 10002});
    const auto boss = field->getBoss();
    const DisplayObjectPtr fire = boss->getChildAt(0);
    ASSERT_EQ(fire->alpha(), 1);
    const Point middle = boss->position() + Point{TILE, -TILE};
    // Effects from the start of the level must be gone first, or the burst would not be the only
    // child to look at below.
    ASSERT_TRUE(host.runUntil([&] { return field->getEffects().numChildren() == 0; }, 5));
    boss->setCount(1);
    boss->onCollideBall({});
    host.run(0.5);
    ASSERT_FALSE(boss->isDisposed()); // still bursting
    EXPECT_EQ(fire->alpha(), 0);
    ASSERT_EQ(field->getEffects().numChildren(), 1);
    EXPECT_EQ(field->getEffects().getChildAt(0)->position(), middle);
}

} // namespace
} // namespace rollgrave::test

/*
 * Applies boosts and abilities to a running field and checks what they leave in the grid, the ball
 * count, the statistics and the save. A test lays out a level with play(), hands an item to the
 * field's boosts controller, waits for the field to come to rest and then reads cells by column
 * and row. Objects that can move sink one row at the end of a turn, so the cell to read depends on
 * how many turns have passed.
 */
#include "core/Game.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/level/PlayHistory.h"
#include "gameplay/turn/GameSaveController.h"
#include "model/ports/AdvertNetwork.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "support/FieldTest.h"

namespace rollgrave::test {
namespace {

using namespace gameplay;
using enum GameObjectType;

class BoostsTest : public FieldTest {
protected:
    /// Also waits for the boost to play out.
    bool use(std::string_view boost) {
        const bool used = field->getBoostsController().onBoostUsed(item(boost));
        settle();
        return used;
    }
    bool available(std::string_view boost) const {
        return field->getBoostsController().isBoostAvailableToUse(item(boost));
    }

    /// Starts a level that offers the roulette, and picks an ability of the shipped table.
    void playWithAbility(std::vector<Piece> pieces, int abilityId) {
        runState<PlayHistory>().loseCount = 9;
        play({.pieces = std::move(pieces), .id = 11});
        // A fatal assertion ends only this helper, not the test that called it. It still keeps
        // chooseAbility from being called when no roulette was offered.
        ASSERT_THAT(around.asked, testing::ElementsAre("roulette"));
        around.chooseAbility(core::Game::getStaticData().getAbilities().getById(abilityId));
        settle();
    }
    // Counts an object once however many cells it covers. Traps are kept in a list of their own
    // and are not counted.
    std::ptrdiff_t countOf(Kind kind) const {
        return std::ranges::count(field->getGrid().objects(), kind, &GameObjectBase::getType);
    }
};

// The zombie in row 0 of this 12-row level is out of view and keeps its 7. The one that covers
// four cells drops from 7 to 4 once, not once for each cell, and the one with 1 left is gone,
// which countAt reports as -1.
TEST_F(BoostsTest, TheSprayTakesItsShareOfEveryZombieInViewOnce) {
    play({.pieces = {{LOCKER_MOVABLE, {0, 0}, 7}, {LOCKER_MOVABLE_22, {0, 3}, 7}, {LOCKER_MOVABLE, {4, 4}, 1}},
          .rows = 12});
    EXPECT_TRUE(use("boost_dec_counter"));
    EXPECT_THAT((std::array{countAt({0, 0}), countAt({0, 3}), countAt({4, 4})}), testing::ElementsAre(7, 4, -1));

    launchAt(FLAT);
    // The volley is still in the air here, so the boost is refused, and the statistics below still
    // show a single use.
    EXPECT_FALSE(field->getBoostsController().onBoostUsed(item("boost_dec_counter")));
    EXPECT_EQ(stats().getServerStats()["items"], Value::object({{item("boost_dec_counter")->getId(), 1}}));
}

TEST_F(BoostsTest, ExtraBallsLastForOneVolleyOrForTheLevel) {
    play({{{LOCKER_MOVABLE, {5, 0}, 99}}, 5});
    use("boost_add_balls");
    EXPECT_FALSE(available("boost_add_balls"));
    shoot();
    // The boost lends 3 balls to the 5 of the level, so 8 hits land. The zombie then sinks from
    // row 0 to row 1.
    EXPECT_EQ(countAt({5, 1}), 99 - 8);
    EXPECT_EQ(field->getPlayer().ballsCount(), 5);
    EXPECT_TRUE(available("boost_add_balls"));

    field->getBoostsController().useAddBallsEternal(item("add_balls_2"));
    settle();
    // The lasting item adds 8 to the 5 balls and, unlike the boost above, still counts after a
    // turn.
    EXPECT_EQ(field->getPlayer().ballsCount(), 13);
    passTurn();
    EXPECT_EQ(field->getPlayer().ballsCount(), 13);
    EXPECT_FALSE(available("add_balls_1"));
}

// The level has 53 zombies in rows 0 to 4 and two gaps among them. 55 objects afterwards mean that
// both gaps were filled and the free rows below were left alone.
TEST_F(BoostsTest, BombsFillOnlyTheFreeCellsFarFromTheLauncher) {
    Level level{.rows = 8};
    for (const Cell cell : cellsOf({0, 0}, GAME_WIDTH, 5)) {
        if (cell != Cell{2, 2} && cell != Cell{7, 4}) {
            level.pieces.push_back({LOCKER_MOVABLE, cell, 9});
        }
    }
    play(level);
    EXPECT_TRUE(use("boost_add_bombs"));
    EXPECT_EQ(field->getGrid().objects().size(), 55u);
    hit({2, 2});
    // The bomb strikes along either its row or its column, so one of the two zombies loses 1 and
    // the sum is 9 + 8 whichever way it points.
    EXPECT_EQ(countAt({0, 2}) + countAt({2, 0}), 17);
}

TEST_F(BoostsTest, MetalBlocksShieldTheOtherSideForOneTurn) {
    play({{{LOCKER_MOVABLE, {0, 0}, 9}}});
    field->addObject(field->getFactory().getObject(UNREMOVABLE_RECT, 0), {8, 12});
    EXPECT_TRUE(use("boost_add_blocks"));
    EXPECT_FALSE(use("boost_add_blocks"));
    // Columns 6 to 10 of row 12 are now taken, column 8 by the block that stood there before.
    // After the turn only that block remains, which leaves 10 of the 11 cells free.
    EXPECT_EQ(field->getGrid().emptyCells(12, 12), cellsOf({0, 12}, 6, 1));
    passTurn();
    EXPECT_EQ(field->getGrid().emptyCells(12, 12).size(), 10u);
    EXPECT_EQ(kindAt({8, 12}), UNREMOVABLE_RECT);
}

TEST_F(BoostsTest, TheMowerClearsTheLowestRowAndAContinueCompletesWithNothingLeftToMow) {
    play({{{LOCKER_MOVABLE, {0, 10}, 9},
           {BONUS_BALLS, {3, 10}, 2},
           {LOCKER_MOVABLE, {9, 9}, 9},
           {LOCKER_NOT_MOVABLE, {1, 0}, 9}}});
    EXPECT_TRUE(use("boost_remove_bottom_row"));
    EXPECT_EQ(field->getGrid().objects().size(), 2u);
    // The pickup worth 2 balls is mown without paying out, so the count stays at 1.
    EXPECT_EQ(field->getPlayer().ballsCount(), 1);
    // The zombie left in row 9 needs three turns to sink to row 12, where the level is lost.
    for (int turn = 0; turn < 3; ++turn) {
        passTurn();
    }
    ASSERT_THAT(around.asked, testing::ElementsAre("lose"));
    EXPECT_FALSE(GameSaveController::hasSave());
    around.continuePlay(item("boost_continue"));
    settle();
    EXPECT_EQ(zombieCount(), 1);
    EXPECT_TRUE(GameSaveController::hasSave());
    EXPECT_FALSE(use("boost_remove_bottom_row"));
}

TEST_F(BoostsTest, AKeyLevelHidesItsKeyAmongTheZombiesButNotOnATrap) {
    Level level{.pieces = {{TRAP_21, {0, 0}}}, .rows = 1, .id = 9};
    for (int x = 3; x < GAME_WIDTH; ++x) {
        level.pieces.push_back({LOCKER_MOVABLE, {x, 0}, 9});
    }
    play(level);
    // The trap covers columns 0 and 1 and zombies fill 3 to 10, so column 2 is the one cell left
    // for the key.
    EXPECT_EQ(kindAt({2, 0}), KEY_INGAME);
}

TEST_F(BoostsTest, SomeLevelsHideAPresentWhileItsAdvertIsReady) {
    struct ReadyNetwork final : model::AdvertNetwork {
        bool isRewardAv(const model::UserAdType&) override { return true; }
    };
    providePort<model::AdvertNetwork>(std::make_shared<ReadyNetwork>());
    const auto presentsInLevels = [this](int viewsLeft) {
        core::Game::getUser().getAds().update(Value::object({{model::UserAdType::PRIZE_INGAME.getId(), viewsLeft}}));
        int presents = 0;
        for (int level = 0; level < 20; ++level) {
            play({{{LOCKER_MOVABLE, {0, 5}, 9}}});
            // The level places one zombie itself, so whatever zombieCount() gives beyond that is a
            // hidden present.
            presents += zombieCount() - 1;
        }
        return presents;
    };
    EXPECT_EQ(presentsInLevels(0), 0);
    EXPECT_THAT(presentsInLevels(5), testing::AllOf(testing::Gt(0), testing::Lt(12)));
}

TEST_F(BoostsTest, AbilitiesAddObjectsChangeZombiesOrBoostForFree) {
    const std::vector<Piece> zombies{{LOCKER_MOVABLE, {0, 0}, 7}, {LOCKER_CIRCLE, {1, 0}, 8}};
    playWithAbility(zombies, 1);
    EXPECT_EQ(countOf(BONUS_BALLS), 4);
    EXPECT_EQ(stats().getServerStats()["ability"], 1);

    playWithAbility(zombies, 4); // changes every zombie, so for a moment none is left
    EXPECT_EQ(countOf(LOCKER_BOMB_9), 2);
    EXPECT_EQ(countAt({1, 0}), 8);
    EXPECT_FALSE(stats().hasResult());

    playWithAbility(zombies, 10);
    // The ability adds 10 to the single ball of the level, and no item is recorded as used.
    EXPECT_EQ(field->getPlayer().ballsCount(), 11);
    EXPECT_TRUE(stats().getItemUsed().empty());

    playWithAbility(zombies, 11);
    EXPECT_TRUE(stats().isSuperAim());

    runState<PlayHistory>().loseCount = 0;
    play({.pieces = zombies, .id = 11});
    EXPECT_THAT(around.asked, testing::IsEmpty());
}

} // namespace
} // namespace rollgrave::test

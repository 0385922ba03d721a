/*
 * Plays up to 40 random levels of up to 10 turns each and checks before every turn that the grid,
 * the shown objects and the physics bodies agree. A turn is either a boost or a launch that may be
 * cut short or reverted in flight. The checks hold only while the field awaits a shot, so each
 * turn runs until movement ends or the level has a result.
 */
#include "core/Game.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/BoostsController.h"
#include "model/user/UserData.h"
#include "support/ExpectedProblems.h"
#include "support/FieldTest.h"

namespace rollgrave::test {
namespace {

using namespace gameplay;

/// Plays random levels with random shots, balls, boosts and reverts.
class SlowFieldSoakTest : public FieldTest {
protected:
    // The bounds include both ends, so the list must not be empty. The result refers into the
    // list: one taken from a temporary has to be copied within the same expression, as the level
    // id below is.
    template <class List>
    const auto& anyOf(const List& list) {
        return list[static_cast<std::size_t>(dice.integer(0, static_cast<int>(list.size()) - 1))];
    }

    Level randomLevel() {
        Level level{.balls = dice.integer(1, 20),
                    .rows = dice.integer(5, 16),
                    .id = anyOf(std::array{3, 9, 10001, 10002, 10003})};
        // Wide kinds are drawn without regard to their neighbours, so some overlap or cross an
        // edge and are refused. The test expects those messages at its end.
        for (const Cell cell : cellsOf({0, 0}, GAME_WIDTH, level.rows)) {
            if (dice.next() < 0.4) {
                level.pieces.push_back({anyOf(ObjectKinds::all()).type, cell, dice.integer(0, 30)});
            }
        }
        return level;
    }

    void playTurn() {
        constexpr std::array BOOSTS{"boost_dec_counter", "boost_add_balls", "boost_add_bombs", "boost_add_blocks",
                                    "boost_remove_bottom_row"};
        if (dice.next() < 0.3) {
            field->getBoostsController().onBoostUsed(item(anyOf(BOOSTS)));
            settle();
            return;
        }
        launchAt(dice.between(-175, -5));
        // The time limit may run out while balls are still flying, so the revert and the skip
        // below also strike in mid-flight.
        host.runUntil([this] { return !field->isMoving(); }, dice.between(0, 12));
        if (dice.next() < 0.2) {
            field->restoreLevel();
        }
        field->skipMoving();
        host.runUntil([this] { return !field->isMoving() || stats().hasResult(); });
    }

    void expectSoundField() const {
        const FieldGrid& grid = field->getGrid();
        // One body for the walls, one for a boss and one for each shown object: a boss and 12
        // shown objects make 14.
        std::size_t bodies = field->getBoss() ? 2 : 1; // with the walls
        for (const GameObjectPtr& object : grid.objects()) {
            EXPECT_EQ(object->isShown(), grid.isRowInView(object->anchor().y));
            EXPECT_LT((object->position() - grid.placeOf(*object)).length(), 1e-6);
            // A large object must be found from each cell it covers, not just from its anchor.
            for (const Cell cell : cellsOf(object->anchor(), object->getWidth(), object->getHeight())) {
                EXPECT_EQ(grid.at(cell), object);
            }
            bodies += object->isShown();
        }
        EXPECT_EQ(field->getSpace().obstacles().size(), bodies);
        EXPECT_TRUE(field->getSpace().liveBodies().empty());
        EXPECT_GE(field->getPlayer().ballsCount(), field->getPlayer().maxBallsCount());
    }

    // The fixed start value makes a failing round, named by its trace, come up again.
    Random dice{11};
};

TEST_F(SlowFieldSoakTest, TheGridTheDisplayAndThePhysicsStayInStep) {
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const int ball = item("ball_" + std::to_string(dice.integer(18, 27)))->getId();
        core::Game::getUser().getBalls().update(Value::object({{"active_ball", ball}}));
        create(randomLevel());
        ASSERT_TRUE(host.runUntil([this] { return field->isAwaitingShot(); }));
        for (int turn = 0; turn < 10 && field->isAwaitingShot(); ++turn) {
            expectSoundField();
            playTurn();
        }
        // A level may stop early, but only with a result or with an offer to continue still open.
        EXPECT_TRUE(field->isAwaitingShot() || stats().hasResult() || around.continuePlay);
    }
    expectProblems(host, {"does not fit at"});
}

} // namespace
} // namespace rollgrave::test

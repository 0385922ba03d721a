/*
 * Plays whole levels on a simulated host and checks how they go on and end, from rows stepping
 * down to wins, losses, exits and tutorials. A test opens a level with play(), spends turns with
 * shoot() or passTurn(), and compares `around.asked`, the windows and screens asked for in order,
 * with what it expects. play() starts that list afresh, so a second level in a test is judged by
 * its own entries. Closing a window leads on to the next screen, often only after the host has run
 * a while.
 */
#include "core/Game.h"
#include "core/ports/DataFilePort.h"
#include "engine/base/Amf3.h"
#include "engine/display/Display.h"
#include "gameplay/aim/Laser.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/field/DangerLine.h"
#include "gameplay/field/FieldEffects.h"
#include "gameplay/level/PlayHistory.h"
#include "gameplay/objects/zombies/GameObjectLocker.h"
#include "gameplay/turn/GameSaveController.h"
#include "gameplay/tutorial/TutorController.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/user/UserData.h"
#include "model/user/offers/UserOfferLT.h"
#include "support/ExpectedProblems.h"
#include "support/FieldTest.h"

#include <set>

namespace rollgrave::test {
namespace {

using namespace gameplay;
using enum GameObjectType;
using testing::ElementsAre;
using LevelFlowTest = FieldTest;

// The metal at {3, 7} stands under the right half of the two-by-two zombie at {2, 5}, so that one
// stays, and so does the one behind it at {2, 4}. The zombie at {7, 5} is two rows tall: its step
// leaves {7, 5} empty, read as -1, and brings its lower half to {7, 7}.
TEST_F(LevelFlowTest, RowsAdvanceAroundWhatStaysAndHiddenRowsComeIntoView) {
    play({.pieces = {{LOCKER_MOVABLE, {0, 0}, 1},
                     {LOCKER_MOVABLE, {0, 1}, 2},
                     {LOCKER_MOVABLE, {0, 2}, 3},
                     {LOCKER_MOVABLE_22, {2, 5}, 4},
                     {UNREMOVABLE_RECT, {3, 7}},
                     {LOCKER_MOVABLE, {2, 4}, 5},
                     {LOCKER_MOVABLE_12, {7, 5}, 6}},
          .rows = 13});
    EXPECT_FALSE(field->getObject({0, 1})->stage());
    passTurn();
    EXPECT_THAT((std::array{countAt({0, 1}), countAt({0, 2}), countAt({0, 3}), countAt({2, 5}), countAt({2, 4}),
                            countAt({7, 5}), countAt({7, 7})}),
                ElementsAre(1, 2, 3, 4, 5, -1, 6));
    EXPECT_FALSE(field->getObject({0, 1})->stage());
    // The centre of the second tile down: 1.5 tiles of 116 are 174, and half a tile is 58.
    EXPECT_EQ(field->getObject({0, 2})->getBody()->position(), (Point{58, 174}));
}

// The zombie of 9 in row 0 is out of view and does not hold up the win. The three in column 5 have
// 1 + 1 + 2 points, hence the report of 3 zombies and 4 points.
TEST_F(LevelFlowTest, ClearingTheViewWinsOnceAndLeadsOnToTheNextLevel) {
    play({.pieces = {{LOCKER_MOVABLE, {0, 0}, 9},
                     {LOCKER_MOVABLE, {5, 4}, 1},
                     {LOCKER_MOVABLE, {5, 5}, 1},
                     {LOCKER_MOVABLE, {5, 6}, 2}},
          .balls = 30,
          .rows = 12});
    launchAt(UP);
    ASSERT_TRUE(host.runUntil([this] { return stats().hasResult(); }));
    // With a result in place, none of these commands may ask for a second window or change the
    // outcome.
    field->onExit();
    field->testWin();
    field->testLose();
    field->restoreLevel();
    host.run(3);
    EXPECT_THAT(around.asked, ElementsAre("win"));
    EXPECT_FALSE(GameSaveController::hasSave());
    const Value report = stats().getServerStats();
    EXPECT_EQ(report["score"], "2:60");
    EXPECT_EQ(report["rse"], 1);
    EXPECT_EQ(report["lockersRemoved"], Value::object({{1, 3}}));
    EXPECT_EQ(report["hpRemoved"], Value::object({{1, 4}}));

    around.closeWindow();
    field->removeFromParent(true);
    host.run(1.1);
    EXPECT_THAT(around.asked, ElementsAre("win", "map", "play"));
    EXPECT_EQ(core::Game::touchLockCount(), 0);
}

// The volley ends at once, so the zombie at {5, 5} steps to {5, 6} while the full row 0 moves into
// row 1. Killing the one zombie that was in view must not win while eleven others are arriving.
TEST_F(LevelFlowTest, AZombieThatIsStillFlyingInHoldsUpTheWin) {
    Level level{.pieces = {{LOCKER_MOVABLE, {5, 5}, 1}}, .rows = 12};
    for (int x = 0; x < GAME_WIDTH; ++x) {
        level.pieces.push_back({LOCKER_MOVABLE, {x, 0}, 1});
    }
    play(level);
    launchAt(UP);
    field->skipMoving(0);
    host.step();
    field->updateVisible();
    hit({5, 6});
    settle();
    EXPECT_FALSE(stats().hasResult());
    EXPECT_TRUE(field->getObject({10, 1})->stage());
    EXPECT_EQ(field->getObject({10, 1})->position(), (Point{1218, 174}));
}

// The zombie steps from row 10 to 11, which only warns, and then to 12, where it would lose.
// Frozen there, it is spared for that turn and the next, and the turn after that loses. The key
// leaves the grid at the bottom without counting as collected.
TEST_F(LevelFlowTest, TheBottomRowDropsPickupsAndAThawedZombieLosesThere) {
    play({{{LOCKER_MOVABLE, {0, 10}, 9}, {KEY_INGAME, {9, 10}}}});
    const LockerPtr zombie = field->getGrid().lockerAt({0, 10});
    passTurn();
    EXPECT_TRUE(field->getDangerLine().isWarning());

    launchAt(UP);
    field->skipMoving(0);
    host.step();
    zombie->freeze("web_"); // it has just stepped into the bottom row
    settle();
    passTurn();
    EXPECT_THAT(around.asked, ElementsAre());
    EXPECT_EQ(field->getGrid().objects().size(), 1u);
    EXPECT_EQ(stats().getKeysRemoved(), 0);

    passTurn();
    EXPECT_THAT(around.asked, ElementsAre("lose"));
    EXPECT_EQ(zombie->anchor(), (Cell{0, 12}));
    EXPECT_EQ(runState<PlayHistory>().loseCount, 1);
    around.closeWindow();
    around.closeWindow();
    host.run(1);
    EXPECT_THAT(around.asked, ElementsAre("lose", "map"));
    EXPECT_EQ(stats().getResult(), GameStats::LOSE);
}

// The shot up column 5 takes the only ticket, which ends the level although the zombie in column 0
// still stands. The score stays 0.
TEST_F(LevelFlowTest, ABonusLevelStandsStillAndEndsAfterThreeMovesOrItsLastTicket) {
    Level level{.pieces = {{TICKET_INGAME, {5, 9}}, {LOCKER_NOT_MOVABLE, {5, 5}, 1}, {LOCKER_MOVABLE, {0, 10}, 9}},
                .id = 20001};
    play(level);
    shoot();
    EXPECT_THAT(around.asked, ElementsAre("bonus win"));
    EXPECT_EQ(stats().getServerStats()["tickets"], Value::object({{1, 1}}));
    EXPECT_EQ(stats().getScore(), 0);

    // Without the ticket the level lasts three turns. The zombie is still in row 10 after two of
    // them, where two steps would lose an ordinary level.
    play(level);
    passTurn();
    passTurn();
    EXPECT_FALSE(stats().hasResult());
    EXPECT_FALSE(GameSaveController::hasSave());
    EXPECT_EQ(countAt({0, 10}), 9);
    passTurn();
    around.closeWindow();
    EXPECT_THAT(around.asked, ElementsAre("bonus win", "map", "play"));
}

TEST_F(LevelFlowTest, AWinWithThreeKeysInHandLeadsToTheChestsInstead) {
    // The player owns two keys beforehand and the level holds one: 2 + 1 = 3, so the map is
    // followed by the chests and not by the next level.
    model::Queries::getServerDrop({{item("Key"), 2}}, model::AMF::readThen());
    play({{{KEY_INGAME, {5, 9}}, {LOCKER_MOVABLE, {5, 5}, 1}}});
    shoot();
    around.closeWindow();
    host.run(2);
    EXPECT_THAT(around.asked, ElementsAre("win", "map", "key chests"));
}

TEST_F(LevelFlowTest, AnOfferLevelIsNeitherSavedNorReplayedAndReturnsToItsArea) {
    // Both ways out, by exit and by win, lead to the offer's area and not to the map, and the exit
    // window is given no replay to call.
    const Level level{
        .pieces = {{LOCKER_MOVABLE, {5, 5}, 1}}, .id = 30002, .offer = std::make_shared<model::UserOfferLT>(1001)};
    play(level);
    EXPECT_EQ(stats().getTitle(), "Level 2");
    EXPECT_FALSE(GameSaveController::hasSave());
    field->onExit();
    EXPECT_FALSE(around.exitChoices.onReplay);
    around.exitChoices.onYes();
    host.run(1);
    EXPECT_THAT(around.asked, ElementsAre("exit", "offer area"));

    play(level);
    shoot();
    around.closeWindow();
    EXPECT_THAT(around.asked, ElementsAre("offer win", "offer area"));
    expectProblems(host, {"AMF ERROR: invalid_offer\n"});
}

TEST_F(LevelFlowTest, ReplayReportsOnceAndALevelThatCannotBeReadIsLeft) {
    play({{{LOCKER_MOVABLE, {0, 0}, 9}}});
    field->onExit();
    // Both answers are called on the same window. The first one counts: the level is played again
    // and no map is asked for.
    around.exitChoices.onReplay();
    around.exitChoices.onYes();
    host.run(1);
    EXPECT_THAT(around.asked, ElementsAre("exit", "play"));
    EXPECT_EQ(stats().getResult(), GameStats::RESULT_EXIT);

    play({.rows = 0});
    EXPECT_THAT(around.asked, ElementsAre("map"));
    EXPECT_THAT(host.console(), testing::HasSubstr("level 3 cannot be played"));
    expectProblems(host, {"level 3 cannot be played"});
}

// The moments cover a field just created, zombies appearing, boosts in use, and a result whose
// window has not been asked for yet. Removal must release the touch locks at once, and nothing may
// act for the field in the five seconds after.
TEST_F(LevelFlowTest, ADisposedFieldLeavesNoLockAndDoesNothingMore) {
    const Level level{{{LOCKER_MOVABLE, {5, 5}, 1}}};
    const std::vector<Callback> moments{
        [&] { create(level); },
        [&] {
            create(level);
            host.runUntil([this] { return zombieCount() > 0; });
        },
        [&] {
            play(level);
            field->getBoostsController().onBoostUsed(item("boost_dec_counter"));
            field->getBoostsController().onBoostUsed(item("boost_continue"));
            field->getBoostsController().onBoostUsed(item("boost_add_bombs"));
        },
        [&] {
            play(level);
            launchAt(UP);
            host.runUntil([this] { return stats().hasResult(); });
        },
    };
    for (const Callback& reach : moments) {
        reach();
        field->removeFromParent(true);
        EXPECT_EQ(core::Game::touchLockCount(), 0);
        // Takes the test's own reference out of `field` and drops it at the end of this line, so a
        // container that is still alive later is held by something else.
        const std::weak_ptr<GameContainer> gone = std::exchange(field, nullptr);
        Display::current().pointerCancel(); // the pointer holds on to what it last touched
        host.run(5);
        EXPECT_TRUE(gone.expired());
        EXPECT_THAT(around.asked, ElementsAre());
        EXPECT_FALSE(GameSaveController::hasSave());
    }
}

// create() throws, yet `field` is set afterwards, so commands and touches still reach a container
// whose setup broke off.
TEST_F(LevelFlowTest, AFieldThatCannotBeSetUpWaitsForNoShotAndTakesNoCommand) {
    // Only a design that nobody checks can lack the first ball.
    Value design = decodeAmf3(*runtime().applicationFolder().read("swf/data.amf"));
    design.edit("items").erase(item(model::ItemModel::DEFAULT_BALL)->getId());
    // The changed tables and their version entry must be in storage before restart(). The
    // assertion on the active ball shows that the game has taken them.
    ASSERT_TRUE(runtime().storage().write("data.amf", encodeAmf3(design)));
    ASSERT_TRUE(runtime().storage().write("files_version.json", asBytes(R"({"data.amf": 5000})")));
    providePorts = [] { providePort<core::DataFilePort>(std::make_shared<core::DataFilePort>()); };
    restart();
    ASSERT_FALSE(core::Game::getUser().getBalls().getActiveBall());

    EXPECT_THROW(create({.pieces = {{LOCKER_MOVABLE, {0, 0}, 9}}}), std::runtime_error);
    host.run(1);
    EXPECT_FALSE(field->isAwaitingShot());
    EXPECT_FALSE(field->isMoving());
    field->restoreLevel();
    field->onExit();
    field->testWin();
    field->testLose();
    const Point middle = core::Game::getStage().localToGlobal({core::Game::width() / 2.0, core::Game::height() / 2.0});
    Display::current().pointerDown(middle);
    Display::current().pointerUp(middle);
    host.run(1);
    EXPECT_THAT(around.asked, ElementsAre());
    field->removeFromParent(true);
    field.reset();
    host.run(1);
    expectProblems(host, {"the design has no item ball_1"});
}

// On level 1 the demonstration remains a single object for eleven seconds and goes with its card.
// On level 10 the card keeps the shot back until it is closed. Its boost then works without being
// recorded as used.
TEST_F(LevelFlowTest, TutorialCardsHoldThePlayBackAndMakeTheirBoostFree) {
    play({.pieces = {{LOCKER_MOVABLE, {0, 0}, 9}}, .id = 1});
    EXPECT_THAT(around.asked, ElementsAre("first card"));
    host.run(11);
    EXPECT_EQ(field->getEffects().numChildren(), 1);
    around.closeWindow();
    EXPECT_EQ(field->getEffects().numChildren(), 0);

    play({.pieces = {{LOCKER_MOVABLE, {0, 0}, 9}}, .id = 10});
    host.run(1);
    EXPECT_FALSE(field->isAwaitingShot());
    around.closeWindow();
    settle();
    EXPECT_THAT(around.asked, ElementsAre("card"));
    EXPECT_TRUE(field->getBoostsController().onBoostUsed(item("boost_dec_counter")));
    EXPECT_FALSE(stats().isItemUsed(item("boost_dec_counter")));
}

TEST_F(LevelFlowTest, TheTutorialHandNeverCoversTheCountOfTheZombieItPointsAt) {
    // A row that the line meets beyond the hand's reach, about at it, and well before it, across the whole sweep.
    for (const int row : {5, 6, 7}) {
        SCOPED_TRACE(row);
        Level level{.id = 1};
        for (int x = 0; x < GAME_WIDTH; ++x) {
            level.pieces.push_back({LOCKER_MOVABLE, {x, row}, 5});
        }
        play(level);
        // The display tree is read by position: the line comes first, the clip with the hand last.
        // Casting to a reference throws on another type, so a rearranged tree fails the test and
        // is not measured by mistake.
        const auto& demonstration = dynamic_cast<toolkit::Clip&>(*field->getEffects().getChildAt(0));
        const auto& line = dynamic_cast<const Laser&>(*demonstration.getChildAt(0));
        // The hand itself, without the ripple that spreads from its fingertip and fades as it presses.
        const auto& clip = dynamic_cast<const Container&>(*demonstration.getChildAt(demonstration.numChildren() - 1));
        const auto& armature = dynamic_cast<const Container&>(*clip.getChildAt(0));
        ASSERT_EQ(armature.numChildren(), 2);
        DisplayObject& hand = *armature.getChildAt(1);
        std::set<int> pointedAt;
        int covered = 0;
        for (int tick = 0; tick < 12 * 60; ++tick) {
            host.run(1.0 / 60);
            ASSERT_GE(line.getPoints().size(), 2U);
            // The second point is where the first leg ends, and its tile is the column pointed at.
            // At the right edge 1276 / 116 gives 11, one past the last column, hence the clamp to
            // 10.
            const int x = static_cast<int>(std::clamp(line.getPoints()[1].x / TILE, 0.0, GAME_WIDTH - 1.0));
            pointedAt.insert(x);
            const auto* zombie = dynamic_cast<const GameObjectLocker*>(field->getObject({x, row}).get());
            ASSERT_TRUE(zombie);
            const Rect count = zombie->getText()->getField().getBounds(nullptr);
            for (double u = 0; u <= 1; u += 0.25) {
                for (double v = 0; v <= 1; v += 0.25) {
                    const Point point{count.x + u * count.width, count.y + v * count.height};
                    covered += hand.hitTest(hand.globalToLocal(point)) ? 1 : 0;
                }
            }
        }
        // Guards the next check: a hand that pointed at one column throughout would cover nothing
        // and prove little.
        EXPECT_GE(pointedAt.size(), 3U);
        EXPECT_EQ(covered, 0) << "points of counts under the hand in a sweep there and back";
    }
}

// The first advert leaves the interstitial available, so watching an advert is not enough by
// itself. It is gone after the second.
TEST_F(LevelFlowTest, SomeRewardedAdvertsSpareThePlayerTheInterstitial) {
    create({});
    stats().onAdWatched(model::UserAdType::GET_MONEY);
    EXPECT_TRUE(stats().isInterstitialAvailable());
    stats().onAdWatched(model::UserAdType::REMOVE_BOTTOM_ROW);
    EXPECT_FALSE(stats().isInterstitialAvailable());
}

} // namespace
} // namespace rollgrave::test

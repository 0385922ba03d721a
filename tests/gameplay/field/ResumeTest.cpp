/*
 * Checks what a player finds after the game restarts or a turn is taken back. restart() stands for
 * the end of a run of the game, and the next play() either resumes from the save file or opens the
 * level it is given. Tests often pass a level unlike the saved one, so that the board shows which
 * of the two happened. What comes back is the state at a turn's boundary, not that of a volley in
 * flight.
 */
#include "core/Game.h"
#include "core/text/Localization.h"
#include "core/util/Utils.h"
#include "gameplay/aim/Player.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"
#include "gameplay/turn/GameSaveController.h"
#include "model/ports/Windows.h"
#include "model/tables/StaticData.h"
#include "support/ExpectedProblems.h"
#include "support/FieldTest.h"

namespace rollgrave::test {
namespace {

using namespace gameplay;
using enum GameObjectType;

class ResumeTest : public FieldTest {
protected:
    // Finding its zombie of 77 means a fresh start, finding other pieces means a resume. It keeps
    // the default id, as the levels saved before it do, because a save of another level is not
    // resumed.
    const Level other{{{LOCKER_CIRCLE, {9, 0}, 77}}};
};

// Of 3 balls, one kills the zombie of 1 and two bring the large one from 30 to 28, while the
// pickup makes the balls 3 + 2 = 5. The second volley is cut off after it has hit, and its hits
// are forgotten. The volley after the resume takes 28 - 5 = 23.
TEST_F(ResumeTest, ARestartDuringAVolleyResumesAtTheLastTurnEnd) {
    play({{{LOCKER_MOVABLE, {5, 6}, 1},
           {LOCKER_MOVABLE_22, {4, 2}, 30},
           {MOVABLE_PROTECTED_OPEN, {0, 0}, 5},
           {BONUS_BALLS, {5, 9}, 2},
           {KEY_INGAME, {5, 8}}},
          3});
    shoot();
    launchAt(UP);
    host.run(0.7);
    ASSERT_LT(countAt({4, 3}), 28);

    restart();
    play(other);
    EXPECT_EQ(field->getGrid().objects().size(), 2u);
    EXPECT_EQ(countAt({5, 4}), 28);
    EXPECT_EQ(kindAt({0, 1}), MOVABLE_PROTECTED_CLOSE);
    EXPECT_EQ(field->getPlayer().ballsCount(), 5);
    EXPECT_THAT((std::array{stats().getMovePast(), stats().getScore(), stats().getKeysRemoved()}),
                testing::ElementsAre(1, 10, 1));
    shoot();
    EXPECT_EQ(countAt({5, 5}), 23);
}

// Three moments that must leave no file: before the play begins, after a win, and with the zombie
// from row 10 now in row 12, its loss not yet settled.
TEST_F(ResumeTest, ExitingWritesNothingBeforeThePlayAfterAWinOrWhileALossIsPending) {
    const std::vector<Callback> moments{
        [&] { create(other); },
        [&] {
            play({{{LOCKER_MOVABLE, {5, 5}, 1}}});
            shoot();
        },
        [&] {
            play({{{LOCKER_MOVABLE, {0, 10}, 9}}});
            passTurn();
            passTurn();
        },
    };
    for (const Callback& reach : moments) {
        reach();
        restart();
        EXPECT_FALSE(GameSaveController::hasSave());
    }
}

// The first turn is saved and its bytes are kept for comparison. The second turn fails to be
// written, so each start comes back to one past move, with the zombie of 30 one row below where it
// began.
TEST_F(ResumeTest, AWriteThatFailsDuringThePlayAtTheExitOrAtAResumeKeepsTheFileBefore) {
    play({{{LOCKER_MOVABLE, {5, 3}, 30}}, 3});
    passTurn();
    const std::optional<Bytes> written = runtime().storage().read(GameSaveController::SAVE_FILE);
    ASSERT_TRUE(written);
    struct Told : model::Windows {
        void showMessage(const std::string&, const std::string& text) override { messages.push_back(text); }
        std::vector<std::string> messages;
    } windows;
    const auto failWrites = [&] {
        providePort<model::Windows>(windows);
        runtime().storage().injectFaults(
            [](std::string_view name, Folder::WriteStep) { return name == GameSaveController::SAVE_FILE; });
    };
    failWrites();
    passTurn();
    EXPECT_EQ(runtime().storage().read(GameSaveController::SAVE_FILE), written);
    EXPECT_EQ(windows.messages, std::vector<std::string>{core::tr("progress_not_saved")});

    // Each start resumes the level and fails to write its first snapshot, as one that is killed before it does.
    for (int start = 0; start < 2; ++start) {
        restart();
        EXPECT_EQ(runtime().storage().read(GameSaveController::SAVE_FILE), written);
        // The faults are set again after each restart, and before play(), so that the resumed
        // level's first write already fails.
        failWrites();
        play(other);
        EXPECT_EQ(stats().getMovePast(), 1);
        EXPECT_EQ(countAt({5, 4}), 30);
    }
    expectProblems(host, {"progress cannot be saved", "WRITE FILE ERROR", "Error while save game"});
}

TEST_F(ResumeTest, BonusLevelsBrokenFilesAndTheFilesOfOtherLevelsStartAfresh) {
    LevelRecord saved(13, 5);
    saved.set({0, 0}, {1, 9});
    const Value empty = Value::object({{"m", 5}, {"d", Value::array({Value::array(), Value::array()})}});
    Value ofAnotherLevel = saved.toValue();
    ofAnotherLevel.set("level", 4);
    Value owingNoItem = saved.toValue();
    owingNoItem.set("boosts", Value::array({99999}));
    for (const auto& [file, levelId] :
         {std::pair{saved.toValue(), 20001}, {empty, 3}, {"text", 3}, {ofAnotherLevel, 3}, {owingNoItem, 3}}) {
        create({.pieces = other.pieces, .id = levelId});
        // Written after create() and before settle(), so that this is the file the level finds
        // when it looks for a save.
        core::Utils::writeAmf(GameSaveController::SAVE_FILE, file);
        settle();
        EXPECT_EQ(countAt({9, 0}), 77);
    }
    expectProblems(host, {"the saved level cannot be resumed"});
}

// The answer may come while removals wait, while the rows step, or after the turn has ended. The
// dynamite's blast also reaches the 9 in its row, and the slight slant of the shot moves the
// landing place, so a turn undone only in part would show.
TEST_F(ResumeTest, TheRevertRestoresTheStartOfTheTurnWheneverItsAnswerComes) {
    const std::vector<std::function<bool()>> moments{
        [&] { return field->hasWaitingRemovals(); },
        [&] {
            return countAt({0, 1}) > 0;
        }, // the rows are moving
        [&] { return field->isAwaitingShot(); },
    };
    for (const auto& reached : moments) {
        play({{{LOCKER_BOMB_HORIZONTAL, {5, 5}, 1}, {LOCKER_MOVABLE, {8, 5}, 9}, {MOVABLE_PROTECTED_OPEN, {0, 0}, 5}},
              2});
        launchAt(-88);
        ASSERT_TRUE(host.runUntil(reached));
        field->restoreLevel();
        host.run(3);
        EXPECT_TRUE(field->isAwaitingShot());
        EXPECT_EQ(countAt({5, 5}), 1);
        EXPECT_EQ(countAt({8, 5}), 9);
        EXPECT_EQ(kindAt({0, 0}), MOVABLE_PROTECTED_OPEN);
        EXPECT_EQ(stats().getScore(), 0);
        EXPECT_EQ(stats().getMovePast(), 0);
        EXPECT_EQ(field->getPlayer().position(), LAUNCHER_HOME);
        EXPECT_EQ(field->getSpace().obstacles().size(), 4u);
    }
}

// While the revert is owed, a restart finds 0 past moves and no score, though the turn has ended.
// Once it is refused, the finished turn counts as 1. Another turn gives 1 or 2, so saving goes on
// in both cases.
TEST_F(ResumeTest, ARevertOwedKeepsTheStartOfItsTurnInTheFilePastTheTurnsEndUntilItsPaymentIsRefused) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "its answer yet to come");
        play({{{LOCKER_MOVABLE, {5, 6}, 1}, {LOCKER_MOVABLE, {8, 5}, 9}}, 2});
        // The tables of this run of the game: a restart brings others.
        const model::Item& revert = *core::Game::getStaticData().getItems().getBoostRevertMove();
        launchAt(UP);
        host.run(0.3);
        ASSERT_TRUE(field->getSaveController().owe(revert));
        settle();
        ASSERT_EQ(stats().getMovePast(), 1) << "the turn ends before the payment's answer";
        if (refused) {
            field->getSaveController().forgive(revert);
        }
        restart();
        play(other);
        EXPECT_EQ(stats().getMovePast(), refused ? 1 : 0);
        EXPECT_EQ(stats().getScore() > 0, refused);
        // The resumed play writes its turns again.
        shoot();
        restart();
        play(other);
        EXPECT_EQ(stats().getMovePast(), refused ? 2 : 1);
        restart();
        // Otherwise the next pass would resume this play in place of its own level.
        core::Utils::removeAmf(GameSaveController::SAVE_FILE);
    }
}

// The boss is set to 1 point after play(), and the revert brings that 1 back, so the state kept is
// the one at the launch, not at the opening. The first pass checks the revert, the second the
// restart.
TEST_F(ResumeTest, ABossComesBackAfterARevertAndAfterARestartInItsColumn) {
    const Level level{.pieces = {{LOCKER_NOT_MOVABLE, {0, 5}, 99}}, .id = 10001};
    play(level);
    field->getBoss()->setCount(1);
    const Point place = field->getBoss()->position();
    const Cell cell = field->getBoss()->anchor();
    launchAt(FLAT);
    field->getBoss()->onCollideBall({});
    host.run(0.5);
    ASSERT_FALSE(field->getBoss());

    field->restoreLevel();
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(field->getBoss());
        EXPECT_EQ(field->getBoss()->getCount(), 1);
        EXPECT_EQ(field->getBoss()->position(), place);
        EXPECT_EQ(field->getBoss()->anchor(), cell);
        restart();
        play(level);
    }
}

} // namespace
} // namespace rollgrave::test

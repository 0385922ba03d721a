#pragma once

#include "gameplay/level/GameStats.h"
#include "gameplay/turn/LevelOutcome.h"
#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gameplay {

class GameContainer;

/// What happens around the turns: the level's opening, the tests for a win and a loss, and the question to leave.
/// The first result that a play gets is its only one.
class LevelFlow {
public:
    /// `entrance` may be null.
    LevelFlow(GameContainer& field, toolkit::ClipAnimPtr entrance) : field_(field), entrance_(std::move(entrance)) {}

    /// Opens the entrance, shows the ribbon, and then fills the field or resumes the saved one.
    void start();

    /// The field is filled, the play has no result, and no loss waits for the player's answer.
    bool isPlaying() const;
    /// The question whether to leave is open.
    bool isPaused() const { return paused_; }

    /// Whether this call has won the level. A bonus level ends only at a turn end.
    bool checkWin(bool atTurnEnd = false);
    /// Whether this call has opened the lose window.
    bool checkLose();
    void askToExit();

    /// For the tester console: wins with three stars.
    void testWin();
    void testLose();

private:
    void open();
    void fillField();
    void onGameStart(bool fromSave);
    bool isCleared(bool atTurnEnd) const;
    void win();
    void offerToContinue(LevelOutcome::Next afterGivingUp);
    void leave(GameStats::Result result, LevelOutcome::Next next);

    GameContainer& field_;
    toolkit::ClipAnimPtr entrance_;
    bool filled_ = false;
    bool lossPending_ = false;
    bool paused_ = false;
};

} // namespace rollgrave::gameplay

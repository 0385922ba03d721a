#pragma once

#include "engine/runtime/Promise.h"
#include "engine/runtime/Scope.h"
#include "gameplay/objects/GameObjectBase.h"

namespace rollgrave::gameplay {

/// The course of one turn: the volley, then everybody's reaction, then the advance of the rows and of the boss, and
/// last the traps and the test for a loss.
class TurnController {
public:
    explicit TurnController(GameContainer& field) : field_(field) {}

    /// From the launch until the rows have moved; for good once the play is won during a turn.
    bool isMoving() const { return moving_; }
    void start(Point direction);

    /// Breaks the turn off wherever it is, so that the field can be rebuilt; `finishReverted` must follow.
    void abort();
    /// Ends a turn that never happened: nothing on the field reacts or advances.
    void finishReverted();
    void dispose() { scope_.end(); }

private:
    void onVolleyLanded();
    void closeMove();
    Promise moveAllDown();
    void discard(const GameObjectPtr& object);
    void onRowsMoved();
    void checkTraps();

    GameContainer& field_;
    bool moving_ = false;
    Scope scope_; ///< of the running turn
};

} // namespace rollgrave::gameplay

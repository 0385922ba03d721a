#pragma once

#include "engine/runtime/Promise.h"
#include "gameplay/tutorial/TutorStep.h"
#include "toolkit/clips/Clip.h"

#include <map>

namespace rollgrave::gameplay {

class GameContainer;

/// Shows the cards that the table "tutors" has for the level: at its start, and after given turns.
class TutorController {
public:
    explicit TutorController(GameContainer& field);

    /// Whether the card at the level's start hands over this boost, which is then free for the whole level.
    bool isTutorOnBoost(const model::Item* boost) const;
    bool isTutorLevel() const { return !steps_.empty(); }

    /// Settles when the play may go on.
    Promise onGameStart(bool fromSave);
    void onMoveFinish();
    /// Ends the first level's demonstration of aiming.
    void removeFakeLaser();

private:
    /// Null when that move has none; move 0 is the level's start.
    const TutorStep* stepOf(int move) const;

    GameContainer& field_;
    std::map<int, TutorStep> steps_; ///< by move
    toolkit::ClipPtr demonstration_;
};

} // namespace rollgrave::gameplay

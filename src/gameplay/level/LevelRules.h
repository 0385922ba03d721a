#pragma once

#include "gameplay/level/LevelRecord.h"

#include <optional>
#include <string>

/// The rules that a level must keep to play as its designer means it to.
namespace rollgrave::gameplay {

/// What a level is played as.
struct LevelUse {
    bool bonus = false;
    int bossType = 0; ///< 0 without a boss
};

struct LevelProblem {
    std::string message;
    std::optional<Cell> cell; ///< where, unless it concerns the whole level
};

/// Empty for a sound level.
std::vector<LevelProblem> findLevelProblems(const LevelRecord& level, LevelUse use = {});

/// Only the objects that reach outside the level or into each other.
std::vector<LevelProblem> findMisfits(const LevelRecord& level);

/// Only what keeps the field from building and playing the level: no ball, a kind that the game does not know, or an
/// object that reaches out of the level. The field builds an object only where no earlier one covers its cell and keeps
/// traps apart, so a covered cell that names a kind and an object on a trap are no fault.
std::vector<LevelProblem> findUnplayable(const LevelRecord& level);

} // namespace rollgrave::gameplay

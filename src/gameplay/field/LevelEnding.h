#pragma once

#include "gameplay/level/LevelRules.h"

namespace rollgrave::gameplay {

/// Whether the play of a level ends in bounded time, judged on the objects that the field builds of its record and
/// places by the grid's own rules. A level ends when each volley does and each zombie that can come into view either
/// can be worn down or removed, or can walk to the bottom row; a bonus level ends after its moves whatever they leave.
/// docs/levels.md gives the reasons for the bounds. It takes time in proportion to the level's cells.
class LevelEnding {
public:
    /// The balls that a play can hold at most: those of the launcher and all that the level's objects can add to them.
    /// A volley launches one ball every four frames, so this many leave within 20 seconds.
    static constexpr int MOST_BALLS = 300;
    /// The volleys in which each zombie must be able to lose its hit points, one from each of the play's balls in each.
    static constexpr int MOST_VOLLEYS = 40;

    /// Empty for a level whose play ends. Nothing of it outlives the call.
    static std::vector<LevelProblem> findEndless(const LevelRecord& level, LevelUse use = {});
};

} // namespace rollgrave::gameplay

#pragma once

#include "engine/base/Random.h"

#include <vector>

namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

namespace rollgrave::playtest {

/// Picks shots by trying angles on a copy of the field. It never looks beyond the one volley, and uses no boosts.
class Bot {
public:
    enum class Skill {
        Blind,  ///< any angle
        Casual, ///< the best of a few, like a player who looks for a moment
        Expert, ///< the best of a sweep over all of them
    };

    Bot(Skill skill, std::uint64_t seed) : skill_(skill), random_(seed) {}

    /// Degrees; -90 is straight up. The field must be between two turns.
    double chooseShot(const gameplay::GameContainer& field);

private:
    /// One random angle from each of `count` equal parts of the launcher's range.
    std::vector<double> spreadAngles(int count);

    Skill skill_;
    Random random_;
};

} // namespace rollgrave::playtest

#pragma once

#include "gameplay/level/GameStats.h"

/// Reports a finished play to the server and leads the player on. All of it outlives the field.
namespace rollgrave::gameplay::LevelOutcome {

enum class Next {
    Home, ///< the offer's area after an offer level, else the map
    Map,
    Replay,
};

/// Once the win is stored, deletes the resume file and opens the fitting win window, and after it whatever the win has
/// earned.
void reportWin(const GameStatsPtr& stats);
/// For a play that was lost or left.
void reportLeave(const GameStatsPtr& stats, Next next);

} // namespace rollgrave::gameplay::LevelOutcome

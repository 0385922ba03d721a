#pragma once

#include "core/data/LevelRecords.h"
#include "model/tables/StaticData.h"

#include <memory>
#include <string>

namespace rollgrave::app {

/// Plays a design through the game's own lookups before it is adopted: builds its tables as the game builds them,
/// walks its map as a player goes through it, buys each purchase of the shop, the bank and the daily chests on scratch
/// players of the device's server, and names each boss's art as the field names it. What it finds is what the game
/// would meet, not a rule written beside it.
class DesignLookups {
public:
    /// `design` holds the tables of a whole design, one that the game can read.
    explicit DesignLookups(const Value& design);

    /// Each is empty when the design holds nothing of the kind that the game could not play.
    /// The tables: a row that the game's reader of its table passes over, and logs as an error, as it builds them.
    std::string problemInTables() const { return passedOver_; }
    /// The map: an area for a new player to start in, and areas whose levels follow one another.
    std::string problemInMap() const;
    /// The shop, the bank and the daily chests: a purchase that the server refuses, or that takes what is not its
    /// price or grants nothing. Each is bought once by a new player who can pay for it, and once by each player whom
    /// the server answers otherwise: one who owns every ball and skin, one at the top of every count, one whose
    /// subscription runs and one in the last area that can be played.
    std::string problemInPurchases() const;
    /// The levels that a player meets on the map, from the first to the last of the areas that can be played.
    std::string problemInLevels(const core::LevelRecords& levels) const;
    /// The bosses that the field meets: an armature that a boss would be drawn with, and the build lacks.
    std::string problemInBosses() const;

private:
    std::shared_ptr<model::StaticData> tables_;
    std::string passedOver_;
};

} // namespace rollgrave::app

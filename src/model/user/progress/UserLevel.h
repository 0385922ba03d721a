#pragma once

#include "engine/base/Value.h"

#include <array>
#include <memory>

namespace rollgrave::model {

class Boss;

/// One level as the player plays it: its id and its record. Cheap to copy.
class UserLevel {
public:
    /// The scores that earn one, two and three stars.
    using StarScores = std::array<int, 3>;

    /// Looks the record up in the level table, preferring the variant of the player's level group.
    explicit UserLevel(int id);
    UserLevel(int id, Value record);

    int getId() const { return id_; }
    /// The record; undefined for an id that the level table lacks.
    const Value& getLevel() const { return *record_; }
    /// The board: [0] the kind of each cell, [1] its hit count, row by row.
    const Value& getLevelData() const { return record_->get("d"); }
    int getMoves() const { return record_->get("m").toInt(); }

    const StarScores& getStarsData() const { return stars_; }
    int getStarsByScore(int score) const;
    int getMaxScore() const { return stars_.back(); }
    const Boss* getBoss() const;
    /// Whether the player has come this far.
    bool isEnabled() const;

    /// The thresholds of a record that names none, made from its occupied cells.
    static StarScores generateStarScores(const Value& record);

private:
    int id_;
    std::shared_ptr<const Value> record_;
    StarScores stars_{};
};

} // namespace rollgrave::model

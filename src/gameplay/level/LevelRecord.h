#pragma once

#include "engine/base/Value.h"
#include "gameplay/level/FieldGeometry.h"

#include <vector>

namespace rollgrave::gameplay {

/// The balls and the cells of a level, as "m" and "d" of a level record or of the resume file hold them.
class LevelRecord {
public:
    /// What is anchored in one cell.
    struct Entry {
        int kind = 0;  ///< the id of a `GameObjectType`; 0 is nothing
        int count = 0; ///< hit points, extra balls or a trap's percentage

        friend bool operator==(Entry, Entry) = default;
    };

    /// A level of empty rows.
    LevelRecord(int rows, int balls);

    /// Throws `FormatError` unless the kinds are one or more whole rows. A missing count is 0.
    static LevelRecord read(const Value& balls, const Value& cells);
    static LevelRecord read(const Value& record) { return read(record["m"], record["d"]); }
    /// An object with "m" and "d".
    Value toValue() const;

    int balls() const { return balls_; }
    int rows() const { return static_cast<int>(entries_.size()) / GAME_WIDTH; }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < GAME_WIDTH && cell.y >= 0 && cell.y < rows(); }

    Entry at(Cell cell) const { return entries_.at(indexOf(cell)); }
    void set(Cell cell, Entry entry) { entries_.at(indexOf(cell)) = entry; }
    /// The cells that name a kind, row by row from the top.
    std::vector<Cell> anchors() const;

private:
    static std::size_t indexOf(Cell cell) { return static_cast<std::size_t>(cell.y * GAME_WIDTH + cell.x); }

    int balls_;
    std::vector<Entry> entries_;
};

} // namespace rollgrave::gameplay

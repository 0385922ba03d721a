/*
 * Turns the "m" and "d" values of a level into a flat list of entries, row after row, and back
 * again. Reading checks the shape first and copies last, so the copy loop can index the new record
 * without checks of its own. Cells of kind 0 keep their place in the list, and only anchors()
 * leaves them out.
 */
#include "gameplay/level/LevelRecord.h"

#include <fmt/format.h>

namespace rollgrave::gameplay {

LevelRecord::LevelRecord(int rows, int balls) : balls_(balls), entries_(static_cast<std::size_t>(rows * GAME_WIDTH)) {}

LevelRecord LevelRecord::read(const Value& balls, const Value& cells) {
    const Value& kinds = cells[0];
    const Value& counts = cells[1];
    if (!kinds.isArray() || !counts.isArray()) {
        throw FormatError(R"("d" must hold a list of kinds and a list of counts)");
    }
    // A gap in the list makes the two differ; later code takes it that each index below size()
    // holds a kind.
    if (kinds.size() != kinds.length()) {
        throw FormatError("the list of kinds has holes");
    }
    if (kinds.empty() || kinds.size() % GAME_WIDTH != 0) {
        throw FormatError(fmt::format("{} cells are not whole rows of {}", kinds.size(), GAME_WIDTH));
    }
    if (balls.isNone() || balls.toInt() < 0) {
        throw FormatError(R"("m" must be a number of balls)");
    }
    LevelRecord record(static_cast<int>(kinds.size()) / GAME_WIDTH, balls.toInt());
    // Bounded by the kinds alone, so counts beyond them are ignored.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        record.entries_[i] = {kinds[i].toInt(), counts[i].toInt()};
    }
    return record;
}

Value LevelRecord::toValue() const {
    const Value kinds = Value::arrayOf(entries_ | std::views::transform(&Entry::kind));
    const Value counts = Value::arrayOf(entries_ | std::views::transform(&Entry::count));
    return Value::object({{"d", Value::array({kinds, counts})}, {"m", balls_}});
}

std::vector<Cell> LevelRecord::anchors() const {
    std::vector<Cell> cells;
    for (int y = 0; y < rows(); ++y) {
        for (int x = 0; x < GAME_WIDTH; ++x) {
            if (at({x, y}).kind != 0) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

} // namespace rollgrave::gameplay

/*
 * Files shapes into one flat array by a counting sort: one pass counts each cell's entries, a
 * running sum turns the counts into start positions, and a second pass puts the entries there.
 * Entries point to bodies and their shapes, so the grid must be rebuilt before its next use once
 * one of these has moved or gone.
 */
#include "engine/physics/ShapeGrid.h"

namespace rollgrave::inline engine {

// The extra column and row take the remainder: a width of 1000 px gives 7 whole cells and 8
// columns.
ShapeGrid::ShapeGrid(const Rect& area)
    : origin_{area.x, area.y}, columns_(static_cast<int>(area.width / CELL_SIZE) + 1),
      rows_(static_cast<int>(area.height / CELL_SIZE) + 1),
      cellStarts_(static_cast<std::size_t>(columns_ * rows_) + 1) {}

void ShapeGrid::rebuild(std::span<Body* const> bodies) {
    // Count each cell's entries, then fill every cell in the order of the bodies.
    const auto forEachFiling = [&](auto&& file) {
        for (Body* body : bodies) {
            for (const CollisionShape& shape : body->shapes()) {
                const Range range = rangeOf(shape.extent());
                for (int row = range.top; row <= range.bottom; ++row) {
                    for (int column = range.left; column <= range.right; ++column) {
                        const auto starts = static_cast<std::uint8_t>((column == range.left ? STARTS_COLUMN : 0U) |
                                                                      (row == range.top ? STARTS_ROW : 0U));
                        file(indexOf(column, row),
                             Entry{shape.extent(), &shape, body, body->type() == BodyType::Sensor, starts, column});
                    }
                }
            }
        }
    };
    std::ranges::fill(cellStarts_, 0);
    // Counting one place further on lets the sum yield the starts: counts of 2, 0 and 3 become 0,
    // 2, 2, 5.
    forEachFiling([&](std::size_t cell, const Entry&) { ++cellStarts_[cell + 1]; });
    for (std::size_t cell = 1; cell < cellStarts_.size(); ++cell) {
        cellStarts_[cell] += cellStarts_[cell - 1];
    }
    entries_.resize(cellStarts_.back());
    // The copy tracks each cell's next free place, while cellStarts_ keeps the starts for lookups.
    std::vector<std::uint32_t> filled(cellStarts_.begin(), cellStarts_.end() - 1);
    forEachFiling([&](std::size_t cell, const Entry& entry) { entries_[filled[cell]++] = entry; });
}

} // namespace rollgrave::inline engine

#pragma once

#include "engine/physics/Body.h"

#include <algorithm>
#include <cstdint>

namespace rollgrave::inline engine {

/// Files the shapes of fixed bodies under square cells, so that a ball is tested against its neighbours only.
class ShapeGrid {
public:
    struct Entry {
        CollisionShape::Extent extent;
        const CollisionShape* shape = nullptr;
        Body* body = nullptr;
        bool sensor = false;
        /// `STARTS_COLUMN` if the shape's extent begins in this cell's column, `STARTS_ROW` if in its row.
        std::uint8_t starts = 0;
        /// Of the cell.
        int column = 0;
    };

    /// `area` is where the balls fly. Whatever lies outside it is filed under the border cells.
    explicit ShapeGrid(const Rect& area);

    void rebuild(std::span<Body* const> bodies);

    /// Visits each shape whose extent overlaps `region` once, in an order that depends on nothing but the layout:
    /// cell by cell, row after row, and in each cell in the order of the bodies and their shapes.
    template <typename Visitor>
    void forEachNear(const CollisionShape::Extent& region, Visitor&& visit) const {
        // The cells of a row lie side by side, so a row is one run of entries. They are sifted without branching
        // and visited in batches, which keeps the loops predictable.
        constexpr int BATCH = 32;
        const Entry* near[BATCH];
        int count = 0;
        const Range range = rangeOf(region);
        for (int row = range.top; row <= range.bottom; ++row) {
            // A shape is visited in the first cell that it shares with the region: beyond the region's first column
            // and row, only where its own extent begins.
            const unsigned rowNeed = row != range.top ? STARTS_ROW : 0U;
            const Entry* const end = entries_.data() + cellStarts_[indexOf(range.right, row) + 1];
            for (const Entry* entry = entries_.data() + cellStarts_[indexOf(range.left, row)]; entry != end; ++entry) {
                const unsigned need = rowNeed | (entry->column != range.left ? STARTS_COLUMN : 0U);
                const auto& extent = entry->extent;
                near[count] = entry;
                count += static_cast<int>(((entry->starts & need) == need) & (extent.min.x <= region.max.x) &
                                          (region.min.x <= extent.max.x) & (extent.min.y <= region.max.y) &
                                          (region.min.y <= extent.max.y));
                if (count == BATCH) {
                    for (const Entry* found : near) {
                        visit(*found);
                    }
                    count = 0;
                }
            }
        }
        for (int i = 0; i < count; ++i) {
            visit(*near[i]);
        }
    }

private:
    static constexpr double CELL_SIZE = 128; // px
    static constexpr unsigned STARTS_COLUMN = 1;
    static constexpr unsigned STARTS_ROW = 2;

    /// Cell numbers, both ends included.
    struct Range {
        int left;
        int top;
        int right;
        int bottom;
    };

    static int cellAt(double offset, int cells) {
        return static_cast<int>(std::clamp(offset / CELL_SIZE, 0.0, cells - 1.0));
    }
    Range rangeOf(const CollisionShape::Extent& extent) const {
        return {cellAt(extent.min.x - origin_.x, columns_), cellAt(extent.min.y - origin_.y, rows_),
                cellAt(extent.max.x - origin_.x, columns_), cellAt(extent.max.y - origin_.y, rows_)};
    }
    std::size_t indexOf(int column, int row) const { return static_cast<std::size_t>(row * columns_ + column); }

    Point origin_;
    int columns_;
    int rows_;
    /// The entries of all cells, row after row and cell after cell; a cell's keep the order of the bodies and shapes.
    std::vector<Entry> entries_;
    /// Where each cell's entries begin in `entries_`, and after the last cell, where they end.
    std::vector<std::uint32_t> cellStarts_;
};

} // namespace rollgrave::inline engine

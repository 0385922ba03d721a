#pragma once

#include "engine/physics/Body.h"

#include <algorithm>

namespace rollgrave::inline engine {

/// Files the shapes of fixed bodies under square cells, so that a ball is tested against its neighbours only.
class ShapeGrid {
public:
    struct Entry {
        CollisionShape::Extent extent;
        const CollisionShape* shape = nullptr;
        Body* body = nullptr;
        int firstColumn = 0;
        int firstRow = 0;
    };

    /// `area` is where the balls fly. Whatever lies outside it is filed under the border cells.
    explicit ShapeGrid(const Rect& area);

    void rebuild(std::span<Body* const> bodies);

    /// Visits each shape whose extent overlaps `region` once, in an order that depends on nothing but the layout.
    template <typename Visitor>
    void forEachNear(const CollisionShape::Extent& region, Visitor&& visit) const {
        const Range range = rangeOf(region);
        for (int row = range.top; row <= range.bottom; ++row) {
            for (int column = range.left; column <= range.right; ++column) {
                for (const Entry& entry : cells_[indexOf(column, row)]) {
                    const bool firstSharedCell =
                        column == std::max(range.left, entry.firstColumn) && row == std::max(range.top, entry.firstRow);
                    if (firstSharedCell && entry.extent.overlaps(region)) {
                        visit(entry);
                    }
                }
            }
        }
    }

private:
    static constexpr double CELL_SIZE = 128; // px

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
    std::vector<std::vector<Entry>> cells_;
};

} // namespace rollgrave::inline engine

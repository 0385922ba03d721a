#include "engine/physics/ShapeGrid.h"

namespace rollgrave::inline engine {

ShapeGrid::ShapeGrid(const Rect& area)
    : origin_{area.x, area.y}, columns_(static_cast<int>(area.width / CELL_SIZE) + 1),
      rows_(static_cast<int>(area.height / CELL_SIZE) + 1), cells_(static_cast<std::size_t>(columns_ * rows_)) {}

void ShapeGrid::rebuild(std::span<Body* const> bodies) {
    for (auto& cell : cells_) {
        cell.clear();
    }
    for (Body* body : bodies) {
        for (const CollisionShape& shape : body->shapes()) {
            const Range range = rangeOf(shape.extent());
            for (int row = range.top; row <= range.bottom; ++row) {
                for (int column = range.left; column <= range.right; ++column) {
                    cells_[indexOf(column, row)].push_back({shape.extent(), &shape, body, range.left, range.top});
                }
            }
        }
    }
}

} // namespace rollgrave::inline engine

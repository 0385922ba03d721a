/*
 * Keeps objects in a flat array in which a large object fills several cells with the same pointer.
 * `put` and `take` work on the whole block that an object's anchor and size describe, so the
 * anchor must match the cells held whenever `take` runs. The row queries clip to the grid first.
 */
#include "gameplay/field/FieldGrid.h"

namespace rollgrave::gameplay {
namespace {

/// Rows at the bottom into which nothing is dropped.
constexpr int LAUNCHER_CLEARANCE = 5;

} // namespace

LockerPtr FieldGrid::lockerAt(Cell cell) const {
    const GameObjectPtr object = at(cell);
    return object && object->asLocker() ? LockerPtr(object, object->asLocker()) : nullptr;
}

GameObjects FieldGrid::objects() const {
    GameObjects anchored;
    for (const Cell cell : cellsOfRows(0, getMaxY())) {
        // A two by two object fills four cells but is listed only at its anchor.
        if (const GameObjectPtr& object = cells_[indexOf(cell)]; object && object->anchor() == cell) {
            anchored.push_back(object);
        }
    }
    return anchored;
}

std::vector<Cell> FieldGrid::cellsOfRows(int firstRow, int lastRow) const {
    firstRow = std::max(firstRow, 0);
    return cellsOf({0, firstRow}, GAME_WIDTH, std::min(lastRow, getMaxY()) - firstRow + 1);
}

std::vector<Cell> FieldGrid::emptyCells(int firstRow, int lastRow) const {
    std::vector<Cell> cells = cellsOfRows(firstRow, lastRow);
    std::erase_if(cells, [this](Cell cell) { return at(cell) != nullptr; });
    return cells;
}

std::vector<Cell> FieldGrid::emptyUpperCells() const {
    // With 20 rows the last is 19, so drops reach row 14 and rows 15 to 19 stay free.
    return emptyCells(getMinY(), getMaxY() - LAUNCHER_CLEARANCE);
}

bool FieldGrid::hasWalkerInRow(int row) const {
    return std::ranges::any_of(cellsOfRows(row, row), [this](Cell cell) {
        const LockerPtr zombie = lockerAt(cell);
        return zombie && zombie->canMoveDown();
    });
}

bool FieldGrid::put(const GameObjectPtr& object, Cell anchor) {
    const std::vector<Cell> block = cellsOf(anchor, object->getWidth(), object->getHeight());
    // The object's own cells count as free, so a large one can shift by a single cell.
    if (!std::ranges::all_of(block, [&](Cell cell) { return contains(cell) && (!at(cell) || at(cell) == object); })) {
        return false;
    }
    // Must come before `setAnchor`: the old cells are found through the old anchor and would
    // otherwise stay filled.
    take(*object);
    object->setAnchor(anchor);
    for (const Cell cell : block) {
        cells_[indexOf(cell)] = object;
    }
    return true;
}

void FieldGrid::take(const GameObjectBase& object) {
    for (const Cell cell : cellsOf(object.anchor(), object.getWidth(), object.getHeight())) {
        // An object that is not in the grid may have an anchor over another's cells, which must
        // stay.
        if (at(cell).get() == &object) {
            cells_[indexOf(cell)] = nullptr;
        }
    }
}

} // namespace rollgrave::gameplay

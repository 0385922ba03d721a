#pragma once

#include "gameplay/objects/zombies/GameObjectLocker.h"

namespace rollgrave::gameplay {

/// Which object covers which cell, and where a cell shows on the field. It keeps its size for the whole play: a
/// level's last rows fill the screen, and the rows before them wait above it.
class FieldGrid {
public:
    explicit FieldGrid(int rows = 0) : rows_(rows), cells_(static_cast<std::size_t>(rows * GAME_WIDTH)) {}

    int rows() const { return rows_; }
    /// The bottom row.
    int getMaxY() const { return rows_ - 1; }
    /// The highest row that takes part in a turn end.
    int getMinY() const { return std::max(0, getMaxY() - GAME_HEIGHT); }
    /// The row just above the visible ones; negative for a short level.
    int deltaY() const { return rows_ - GAME_HEIGHT; }
    bool isRowInView(int row) const { return row > deltaY(); }
    Point centreOf(Cell cell) const { return {cell.x * TILE + HALF_TILE, (cell.y - deltaY()) * TILE + HALF_TILE}; }
    /// The position of an object that is at rest in its cells.
    Point placeOf(const GameObjectBase& object) const { return centreOf(object.anchor()) + object.originOffset(); }

    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < GAME_WIDTH && cell.y >= 0 && cell.y < rows_; }
    /// Null for an empty cell, and outside the grid.
    GameObjectPtr at(Cell cell) const { return contains(cell) ? cells_[indexOf(cell)] : nullptr; }
    /// Null unless a zombie covers the cell.
    LockerPtr lockerAt(Cell cell) const;
    /// Each object once, column by column and from the top.
    GameObjects objects() const;
    /// The cells of those rows that lie in the grid, column by column. Both ends are included.
    std::vector<Cell> cellsOfRows(int firstRow, int lastRow) const;
    std::vector<Cell> emptyCells(int firstRow, int lastRow) const;
    /// Where boosts and abilities may drop things: the empty cells that keep a distance from the launcher.
    std::vector<Cell> emptyUpperCells() const;

    /// Whether a zombie that can move down stands in that row.
    bool hasWalkerInRow(int row) const;

    /// Anchors the object there, moving it if it is in the grid already. Refuses, changing nothing, when one of the
    /// cells is outside the grid or holds another object.
    bool put(const GameObjectPtr& object, Cell anchor);
    /// Empties the cells that the object holds; it keeps its anchor.
    void take(const GameObjectBase& object);

private:
    static std::size_t indexOf(Cell cell) { return static_cast<std::size_t>(cell.y * GAME_WIDTH + cell.x); }

    int rows_;
    GameObjects cells_;
};

} // namespace rollgrave::gameplay

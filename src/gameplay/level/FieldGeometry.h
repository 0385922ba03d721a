#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>
#include <vector>

/// The measures of the play field. Lengths are field px, with x to the right and y downwards.
namespace rollgrave::gameplay {

inline constexpr int GAME_WIDTH = 11;  ///< columns
inline constexpr int GAME_HEIGHT = 14; ///< screen rows, the hidden top one included
inline constexpr double TILE = 116;
inline constexpr double HALF_TILE = TILE / 2;
inline constexpr double FIELD_WIDTH = GAME_WIDTH * TILE;
inline constexpr double FIELD_HEIGHT = GAME_HEIGHT * TILE;
inline constexpr Point FIELD_CENTRE{FIELD_WIDTH / 2, FIELD_HEIGHT / 2};
inline constexpr Point LAUNCHER_HOME{FIELD_WIDTH / 2, 1607};

/// Field px that are kept free above and below the field together, for the HUD and the panels.
inline constexpr double PANEL_BANDS_HEIGHT = 500;

/// The stage scale of a bare field, with its bands, on a stage of this size: as large as fits, and no larger.
inline double bandedScale(double width, double height) {
    return std::min(width / FIELD_WIDTH, height / (FIELD_HEIGHT + PANEL_BANDS_HEIGHT));
}

/// Balls are taken back here, a little below the launcher.
inline constexpr double FLOOR_Y = FIELD_HEIGHT + 50;
/// Where balls can be.
inline constexpr Rect ARENA{0, 0, FIELD_WIDTH, FLOOR_Y};

/// Empty rows that a level gets below its own.
inline constexpr int SPARE_ROWS = 2;
/// Rows of a level that are in view at its start.
inline constexpr int VISIBLE_LEVEL_ROWS = GAME_HEIGHT - 1 - SPARE_ROWS;

inline constexpr double DEGREE = std::numbers::pi / 180; ///< in radians

/// A place in a level's grid. Row 0 is the top row of the level's data, wherever that shows.
struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// The cells of a block, column by column and from the top.
inline std::vector<Cell> cellsOf(Cell topLeft, int width, int height) {
    std::vector<Cell> cells;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            cells.push_back({topLeft.x + x, topLeft.y + y});
        }
    }
    return cells;
}

} // namespace rollgrave::gameplay

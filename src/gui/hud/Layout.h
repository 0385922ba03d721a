#pragma once

#include "core/Game.h"
#include "gui/framework/WindowSurroundings.h"

#include <algorithm>

/// How the canvas that bars and screens are drawn on maps to the stage.
namespace rollgrave::gui::Layout {

constexpr double CANVAS_WIDTH = 1300;
constexpr double CANVAS_HEIGHT = 2550;

/// A turned device lays the canvas on its side: 2550 wide and 1300 high.
inline bool turned() {
    return core::Game::width() > core::Game::height();
}

/// Makes the canvas as wide as the stage. On a turned device that would blow every bar up by half again, so there
/// the canvas on its side is fitted whole instead, as the windows are.
inline double canvasScale() {
    const double width = core::Game::width();
    const double height = core::Game::height();
    return turned() ? std::min(width / CANVAS_HEIGHT, height / CANVAS_WIDTH) : width / CANVAS_WIDTH;
}

/// The scale that `canvasScale` gives on this device held upright: what a bar that is set beside a turned field takes,
/// since the room there is as wide as an upright screen.
inline double uprightCanvasScale() {
    return std::min(core::Game::width(), core::Game::height()) / CANVAS_WIDTH;
}

/// Canvas units from the stage's left edge to its right edge, at `canvasScale`: what a part pinned to the right edge
/// of the canvas is moved by, less `CANVAS_WIDTH`.
inline double canvasReach() {
    return core::Game::width() / canvasScale();
}

/// Makes the whole canvas fit the stage, on its side when the device is turned.
inline double fitScale() {
    const double width = core::Game::width();
    const double height = core::Game::height();
    return turned() ? std::min(width / CANVAS_HEIGHT, height / CANVAS_WIDTH)
                    : std::min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT);
}

/// Stage pixels.
inline double bannerHeight() {
    return WindowSurroundings::get().getTopBannerHeight();
}

} // namespace rollgrave::gui::Layout

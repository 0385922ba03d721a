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

/// The top bar's scale, and that of the counters that stand in for its own: `canvasScale` upright, and turned the scale
/// that the device has upright, so that its buttons are as large whichever way the device is held. The turned canvas
/// is wider than the upright one, so the bar's two ends only stand further apart. In a level the bar's corners stand
/// beside the field; where the room there is too narrow for the sound badge beside the pause button, as on a tablet,
/// the badge stands under it, and only where even that leaves too little room do they take less.
double barScale();

/// Whether the top bar's sound badge stands under the pause button, in a level beside a turned field too broad to leave
/// room for it beside the button at the bar's upright size.
bool badgeUnderPause();

/// Canvas units from the stage's left edge to its right edge, at `barScale`: what a part of the bar pinned to the right
/// edge of the canvas is moved by, less `CANVAS_WIDTH`.
inline double barReach() {
    return core::Game::width() / barScale();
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

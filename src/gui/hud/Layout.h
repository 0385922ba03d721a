#pragma once

#include "core/Game.h"
#include "gui/framework/WindowSurroundings.h"

/// How the canvas that bars and screens are drawn on maps to the stage.
namespace rollgrave::gui::Layout {

constexpr double CANVAS_WIDTH = 1300;
constexpr double CANVAS_HEIGHT = 2550;

/// Makes the canvas as wide as the stage.
inline double widthScale() {
    return core::Game::width() / CANVAS_WIDTH;
}

/// The same in portrait, and unchanged by a turn of the device: for what would hide too much of a wide stage.
inline double uprightScale() {
    return std::min(core::Game::width(), core::Game::height()) / CANVAS_WIDTH;
}

/// Makes the whole canvas fit the stage.
inline double fitScale() {
    return std::min(widthScale(), core::Game::height() / CANVAS_HEIGHT);
}

/// Stage pixels.
inline double bannerHeight() {
    return WindowSurroundings::get().getTopBannerHeight();
}

} // namespace rollgrave::gui::Layout

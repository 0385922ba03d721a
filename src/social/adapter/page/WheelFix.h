#pragma once

/// Brings the mouse wheel from the hosting page to the game, and keeps the page from scrolling under it.
namespace rollgrave::social::WheelFix {

/// Does nothing without a page.
void init();

} // namespace rollgrave::social::WheelFix

#pragma once

#include "engine/display/DisplayObject.h"

namespace rollgrave::gui {

/// How the content of a plain window or a hint is placed, in the content's units.
struct CommonWindowParameters {
    int marginLeft = 0;
    int marginTop = 0;
    /// Unscaled; 0 asks for the content to be measured.
    int contentWidth = 0;
    int contentHeight = 0;
    double contentScale = 1;

    /// For windows that never measure their content.
    static constexpr CommonWindowParameters rotatedDefault() { return {.contentWidth = 1, .contentHeight = 1}; }

    /// Fills in the sizes that are 0.
    void measure(const DisplayObject& content) {
        const Rect own = content.localBounds();
        contentWidth = contentWidth != 0 ? contentWidth : static_cast<int>(own.width);
        contentHeight = contentHeight != 0 ? contentHeight : static_cast<int>(own.height);
    }
};

} // namespace rollgrave::gui

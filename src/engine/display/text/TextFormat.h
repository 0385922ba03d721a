#pragma once

#include "engine/display/Align.h"
#include "engine/display/Color.h"

#include <string>

namespace rollgrave::inline engine {

/// The font, size, colour and placement of a text.
struct TextFormat {
    /// The name of a registered font; an empty or unknown name stands for the font registered first.
    std::string font{};
    double size = 12;
    Color color = BLACK;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    bool kerning = true;
    double leading = 0;       ///< added between lines, in pixels of the font at its native size
    double letterSpacing = 0; ///< added after each character, likewise
    bool bold = false;        ///< thickens a distance-field font

    bool operator==(const TextFormat&) const = default;
};

} // namespace rollgrave::inline engine

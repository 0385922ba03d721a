#pragma once

#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextFormat.h"

#include <string_view>

namespace rollgrave::inline engine {

/// The room that a text has, in the text field's units. An infinite side takes the size of the text.
struct TextBox {
    double width = 0;
    double height = 0;
    bool wordWrap = true;
    bool autoScale = false; ///< shrink the font, one unit at a time, until the text fits
};

/// Where each character of a text goes, in the text field's units.
struct TextLayout {
    struct PlacedGlyph {
        const Glyph* glyph; ///< lives as long as the font
        Point pen;          ///< at the top of the line
        std::size_t index;  ///< of the character in the text
    };

    std::vector<PlacedGlyph> glyphs;
    double fontSize = 0; ///< after shrinking
    double scale = 1;    ///< units per pixel of the font
    Rect bounds;         ///< around the lines
    Point end;           ///< the pen after the last character
};

/// Breaks a text into lines and aligns them. Without auto-scale, what does not fit is left out, but never the
/// first line; with it, a text that fits at no size overflows at the smallest.
TextLayout layOutText(std::u32string_view text, const BitmapFont& font, const TextFormat& format, const TextBox& box);

} // namespace rollgrave::inline engine

#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace rollgrave::app {

/// The packed table of where the windows draw each text: by language, then by key, a list of boxes, each with
/// "width" and "height" (the field's own units), "size", "font", "leading" and "spacing" (its format), "wrap" and the
/// "arguments" filled into the text there. `playtest --check-texts` writes it from the windows and holds it to them.
constexpr std::string_view TEXT_BOXES_FILE = "text_boxes.amf";

/// The boxes of one language, read once from the packed table for each run; null when the build has none for it.
const Value& textBoxesOf(std::string_view language);

/// Why the windows could not show a text of a language as they show the text of the same key that came with the build,
/// `shipped`; empty when they can. `boxes` are where the windows draw that key (`textBoxesOf`), and `font` the font of
/// most of the language's boxes, for a key that no window was seen to draw. The game's own text layout measures each
/// variant in the font of each box: it must have a glyph of its own for each character and show at least one, and in
/// each box it must neither shrink below the share of its size at which a text still reads nor leave a number alone on
/// a line. A key that no box is known for is measured in the smallest box that holds its shipped text. A font that no
/// longer is registered is a fault of the game, logged as such, and refuses the text.
std::string problemInShownText(const Value& text, const Value& shipped, const Value& boxes, std::string_view font);

/// The font that most of the boxes of a language's table (`textBoxesOf`) name; empty for none.
std::string mostUsedFont(const Value& languageBoxes);

} // namespace rollgrave::app

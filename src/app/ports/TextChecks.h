#pragma once

#include "engine/base/Value.h"

#include <string>

namespace rollgrave::app {

/// Why the windows could not show a text of a language as they show the text of the same key that came with the build,
/// `shipped`; empty when they can. The game's own text layout measures it in the font of the windows: each variant must
/// have a glyph of its own for each character and show at least one, and where the shipped text fits a box, the new one
/// must not shrink below the share of its size at which a text still reads. Without a registered font only what needs
/// none is judged.
std::string problemInShownText(const Value& text, const Value& shipped);

} // namespace rollgrave::app

#pragma once

#include "engine/display/text/TextField.h"
#include "toolkit/NodeRef.h"

#include <span>

/// The one road by which texts reach the screen.
namespace rollgrave::toolkit::TextEmbeding {

/// Shows a text or a number. A missing field is ignored.
void common(NodeRef<TextField> field, const Value& value);
/// The same, but a missing field is an error in the log. Fields never interpret markup.
void embedNonHTMLText(NodeRef<TextField> field, const Value& value);
void applyFontNames(std::span<TextField* const> fields, const std::string& fontName);

} // namespace rollgrave::toolkit::TextEmbeding

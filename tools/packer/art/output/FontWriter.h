#pragma once

#include "packer/art/language/Statement.h"
#include "packer/art/pixels/Atlas.h"

namespace rollgrave::packer {

/// Writes the description and the page image of a "font" statement.
void writeFont(const Statement& font, Job& job);

/// Writes the description of a font that says "set=NAME", and puts its page into that set's atlas.
void writeFont(const Statement& font, Job& job, Atlas& atlas);

} // namespace rollgrave::packer

#pragma once

#include "packer/art/language/Arguments.h"

namespace rollgrave::packer {

/// The SVG path data of a shape statement other than "label", around its own origin. Takes the words it needs.
std::string outlineOf(const Statement& shape, Arguments& arguments);

} // namespace rollgrave::packer

#pragma once

#include "engine/base/Value.h"

#include <string>

namespace rollgrave::app {

/// The map draws each area from an island of its own, and a level of an area that can be played stands on the area's
/// back, behind its entrance. A design may name only areas whose art the build ships: this says what the area of that
/// row lacks, or is empty. The art is looked up by name among the art that the build ships, as the map and the field
/// look it up.
std::string missingAreaArt(const Value& area);

} // namespace rollgrave::app

#pragma once

#include "engine/base/Value.h"
#include "packer/core/Step.h"

namespace rollgrave::packer {

/// The object of "levels.amf", from the outlines of the level files and the object of "data.amf".
/// Fails on the first level that is unsound, that the design does not use, or that the design uses and nobody drew.
Value compileLevels(const std::vector<Line>& headings, const Value& design);

/// Packs "levels/*.levels" into "levels.amf".
void planLevels(Plan& plan);

} // namespace rollgrave::packer

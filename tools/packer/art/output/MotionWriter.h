#pragma once

#include "packer/art/language/Statement.h"
#include "packer/art/output/Document.h"

namespace rollgrave::packer {

/// The animations of an armature, from its "play" statements. `bones` are its bone names by index.
Document describeAnimations(const Statement& armature, const std::vector<std::string>& bones);

} // namespace rollgrave::packer

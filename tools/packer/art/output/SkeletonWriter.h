#pragma once

#include "packer/art/ArtLibrary.h"
#include "packer/art/output/Document.h"
#include "packer/art/scene/SceneGeometry.h"

namespace rollgrave::packer {

/// The stored form of an armature: every group of its scene is a bone, and every leaf a slot.
Document describeArmature(const Statement& declaration, const SceneNode& scene, const Atlas& atlas,
                          const ArtLibrary& library);

} // namespace rollgrave::packer

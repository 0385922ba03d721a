#pragma once

#include "engine/base/Geometry.h"
#include "packer/art/pixels/Atlas.h"
#include "packer/art/scene/SceneNode.h"

namespace rollgrave::packer {

Matrix toMatrix(const Placement& placement);

/// Where a picture lies around its node, in units.
Rect pictureBox(const PictureContent& picture, const Atlas::Entry& entry);

/// From the pixels of a picture to its node.
Matrix pictureMatrix(const PictureContent& picture, const Atlas::Entry& entry);

} // namespace rollgrave::packer

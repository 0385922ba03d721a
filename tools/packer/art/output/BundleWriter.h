#pragma once

#include "packer/art/ArtLibrary.h"

namespace rollgrave::packer {

/// Writes the three files of a graphics pack (atlas image, atlas description, symbols) or of a skeletal set
/// (atlas image, atlas description, skeletons).
void writeBundle(const Bundle& bundle, const ArtLibrary& library, Job& job);

} // namespace rollgrave::packer

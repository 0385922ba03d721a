#pragma once

#include "packer/core/Step.h"

namespace rollgrave::packer {

/// Makes the graphics packs, skeletal sets, fonts and single images from the files below "art/".
void planArt(Plan& plan);

} // namespace rollgrave::packer

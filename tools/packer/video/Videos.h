#pragma once

#include "packer/core/Step.h"

namespace rollgrave::packer {

/// Films the armature NAME of each "video/NAME.art", with the sound of "video/NAME.sounds", as "video/NAME.mp4".
void planVideos(Plan& plan);

} // namespace rollgrave::packer

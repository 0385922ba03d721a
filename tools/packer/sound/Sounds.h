#pragma once

#include "packer/core/Step.h"

namespace rollgrave::packer {

/// Makes the files of "sound/" from the recipes of the folder "sounds", which share "sounds/voices.sounds".
void planSounds(Plan& plan);

} // namespace rollgrave::packer

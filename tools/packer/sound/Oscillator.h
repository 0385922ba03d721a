#pragma once

#include "packer/sound/Pcm.h"
#include "packer/sound/Recipe.h"

namespace rollgrave::packer {

/// One note of a voice, from its attack until its last layer has died away. `held` is in seconds.
Samples renderNote(const Voice& voice, double frequency, double held);

} // namespace rollgrave::packer

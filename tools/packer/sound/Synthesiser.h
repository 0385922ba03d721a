#pragma once

#include "packer/sound/Pcm.h"
#include "packer/sound/Recipe.h"

namespace rollgrave::packer {

/// Plays a recipe into a finished signal: mixed, reverberated, as loud as it asks and never clipped.
/// The same recipe always gives the same samples.
Pcm synthesise(const Recipe& recipe);

} // namespace rollgrave::packer

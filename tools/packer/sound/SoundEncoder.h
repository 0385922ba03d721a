#pragma once

#include "packer/sound/Pcm.h"

#include <string>

namespace rollgrave::packer {

/// An MP3 file whose header tells decoders how to play it without a gap. Throws when FFmpeg cannot make it.
std::string encodeMp3(const Pcm& signal);

/// A WAV file of 16-bit samples.
std::string encodeWav(const Pcm& signal);

} // namespace rollgrave::packer

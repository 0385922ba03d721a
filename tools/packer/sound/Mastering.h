#pragma once

#include "packer/sound/Pcm.h"

namespace rollgrave::packer {

/// No packed sample is larger: 3 dB below full scale leaves room for the MP3 decoder's overshoot.
constexpr float PEAK_CEILING = 0.708F;

float peakOf(const Pcm& signal);

/// The greatest momentary loudness (ITU-R BS.1770, windows of 400 ms) in LUFS.
double loudnessOf(const Pcm& signal);

/// Scales the signal to that loudness, or as near to it as `PEAK_CEILING` allows.
void setLoudness(Pcm& signal, double lufs);

} // namespace rollgrave::packer

#pragma once

#include "packer/media/MediaWriter.h"

#include <string>

namespace rollgrave::packer {

/// An MP3 file whose header tells decoders how to play it without a gap. Throws when FFmpeg cannot make it.
inline std::string encodeMp3(const Pcm& signal) {
    return encodeMedia(MediaFormat::Mp3, signal);
}

/// A WAV file of 16-bit samples.
inline std::string encodeWav(const Pcm& signal) {
    return encodeMedia(MediaFormat::Wav, signal);
}

} // namespace rollgrave::packer

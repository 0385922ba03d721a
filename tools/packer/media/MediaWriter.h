#pragma once

#include "packer/sound/Pcm.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rollgrave::packer {

/// Moving pictures that are drawn while they are encoded.
struct Footage {
    int width = 0; ///< Pixels; both are even.
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
    /// The rows of a frame without gaps, each pixel a native 0xAARRGGBB word; valid until the next call.
    std::function<const std::uint8_t*(int frame)> draw;
};

enum class MediaFormat { Wav, Mp3, Mp4 };

/// A whole sound or video file; only an MP4 file takes footage. Throws when FFmpeg cannot make it.
std::string encodeMedia(MediaFormat format, const Pcm& signal, const std::optional<Footage>& footage = {});

} // namespace rollgrave::packer

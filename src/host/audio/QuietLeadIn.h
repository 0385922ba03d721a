#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace rollgrave::host {

/// Below this a 16-bit sample cannot be heard over the game: about -60 dBFS.
inline constexpr int AUDIBLE_SAMPLE = 33;

/// The longest quiet start that a decoded sound loses: an MP3 decoder that ignores the file's gapless tag puts the
/// encoder's delay and one empty frame, about 51 ms, before the first sample. 60 ms at 44.1 kHz, in frames.
inline constexpr std::size_t MAX_QUIET_LEAD_IN_FRAMES = 2646;

/// The frames of interleaved samples, `channels` to a frame, that lie below hearing before the first audible one,
/// up to `limit`. A sound that is quiet throughout gives 0: it is left as it is.
std::size_t quietLeadInFrames(std::span<const std::int16_t> samples, int channels,
                              std::size_t limit = MAX_QUIET_LEAD_IN_FRAMES);

} // namespace rollgrave::host

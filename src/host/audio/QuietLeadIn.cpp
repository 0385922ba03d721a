/*
 * Counts the whole frames before a sound's first audible sample, so that a caller can cut them
 * off.
 */
#include "host/audio/QuietLeadIn.h"

#include <algorithm>
#include <cstdlib>

namespace rollgrave::host {

std::size_t quietLeadInFrames(std::span<const std::int16_t> samples, int channels, std::size_t limit) {
    const auto audible =
        std::ranges::find_if(samples, [](std::int16_t sample) { return std::abs(sample) >= AUDIBLE_SAMPLE; });
    if (audible == samples.end()) {
        return 0;
    }
    // The division rounds down to a whole frame: in stereo, a first audible sample at index 7
    // gives 3 frames, and frame 3 is kept with both its samples.
    const auto frames = static_cast<std::size_t>(audible - samples.begin()) / static_cast<std::size_t>(channels);
    return std::min(frames, limit);
}

} // namespace rollgrave::host

#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace rollgrave::packer {

constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

/// A stereo signal at `SAMPLE_RATE`, full scale at 1. Both channels have the same length.
struct Pcm {
    std::array<Samples, 2> channels;

    std::size_t size() const { return channels[0].size(); }
    void resize(std::size_t frames) {
        for (Samples& channel : channels) {
            channel.resize(frames);
        }
    }
};

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

} // namespace rollgrave::packer

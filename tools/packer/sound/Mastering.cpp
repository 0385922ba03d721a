/*
 * Measures how loud a signal is and scales it to a wanted loudness. Each channel runs through two
 * filters, its squared samples are summed in short hops shared by both channels, and the loudest
 * run of four hops gives the result. The scaling turns the distance to the target into one gain
 * for both channels, limited by the highest peak.
 */
#include "packer/sound/Mastering.h"

#include <algorithm>
#include <numeric>

namespace rollgrave::packer {
namespace {

// A hop is 4410 frames, so windows of 17640 frames start every 100 ms and overlap by three
// quarters.
constexpr std::size_t FRAMES_PER_HOP = SAMPLE_RATE / 10;
constexpr std::size_t HOPS_PER_WINDOW = 4;
constexpr double LUFS_OFFSET = -0.691;

// `first` and `second` carry the filter's memory, so each channel needs a fresh copy.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double first = 0;
    double second = 0;

    double pass(double input) {
        const double output = b0 * input + first;
        first = b1 * input - a1 * output + second;
        second = b2 * input - a2 * output;
        return output;
    }
};

/// The two stages of the K-weighting curve at 44.1 kHz.
constexpr Biquad HEAD_SHELF{1.53084123, -2.65097999, 1.16907908, -1.66365511, 0.71259543};
constexpr Biquad RUMBLE_CUT{1, -2, 1, -1.98916967, 0.98919904};

} // namespace

float peakOf(const Pcm& signal) {
    float peak = 0;
    for (const Samples& channel : signal.channels) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak;
}

double loudnessOf(const Pcm& signal) {
    // The extra hops hold a partial last hop and give even a very short sound one full window,
    // padded with silence.
    std::vector<double> energies(signal.size() / FRAMES_PER_HOP + HOPS_PER_WINDOW);
    for (const Samples& channel : signal.channels) {
        Biquad shelf = HEAD_SHELF;
        Biquad cut = RUMBLE_CUT;
        for (std::size_t frame = 0; frame < channel.size(); ++frame) {
            const double weighted = cut.pass(shelf.pass(channel[frame]));
            energies[frame / FRAMES_PER_HOP] += weighted * weighted;
        }
    }
    double loudest = 0;
    for (auto hop = energies.begin(); hop + (HOPS_PER_WINDOW - 1) != energies.end(); ++hop) {
        loudest = std::max(loudest, std::accumulate(hop, hop + HOPS_PER_WINDOW, 0.0));
    }
    return LUFS_OFFSET + 10 * std::log10(loudest / (FRAMES_PER_HOP * HOPS_PER_WINDOW));
}

void setLoudness(Pcm& signal, double lufs) {
    const float peak = peakOf(signal);
    // Silence has no finite loudness, and the peak is a divisor below.
    if (peak == 0) {
        return;
    }
    const auto wanted = static_cast<float>(std::pow(10, (lufs - loudnessOf(signal)) / 20));
    // The ceiling wins over the target: a peak of 0.5 may grow by 1.416 at most.
    const float gain = std::min(wanted, PEAK_CEILING / peak);
    for (Samples& channel : signal.channels) {
        for (float& sample : channel) {
            sample *= gain;
        }
    }
}

} // namespace rollgrave::packer

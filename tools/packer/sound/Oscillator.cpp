/*
 * Synthesises one note as the sum of its voice's layers. For each sample a layer's wave is read at
 * a running phase, filtered if the layer asks for it, and multiplied by its envelope. Pitch and
 * filter are set anew only at control points, while phase and level move with every sample. Each
 * layer has its own phase, filter and noise source, so layers meet only in the sum.
 */
#include "packer/sound/Oscillator.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace rollgrave::packer {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
/// A decaying layer is 55 dB down after this many of its time constants.
constexpr double DECAYS_UNTIL_SILENT = 6.3;
/// Pitch and filter follow their curves once per this many samples.
constexpr std::size_t CONTROL_PERIOD = 16;
constexpr double HIGHEST_FREQUENCY = 0.45 * SAMPLE_RATE;

/// A state-variable filter that stays stable while its frequency moves.
class LayerFilter {
public:
    // The cap keeps the tangent clear of its pole at half the sample rate. `q` must not be 0.
    void tune(double frequency, double q) {
        slope_ = std::tan(std::numbers::pi * std::min(frequency, HIGHEST_FREQUENCY) / SAMPLE_RATE);
        damping_ = 1 / q;
    }

    // `first_` and `second_` are the memories of two integrators, so this must be called once per
    // sample, in order.
    double pass(double input, bool bandOnly) {
        const double band = (first_ + slope_ * (input - second_)) / (1 + slope_ * (slope_ + damping_));
        const double low = second_ + slope_ * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        return bandOnly ? band : low;
    }

private:
    double slope_ = 0;
    double damping_ = 1;
    double first_ = 0;
    double second_ = 0;
};

/// Rounds off the jump of a saw at phase 0, which would otherwise alias.
double jumpCorrection(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return 2 * t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + 2 * t + 1;
    }
    return 0;
}

double saw(double phase, double step) {
    return 2 * phase - 1 - jumpCorrection(phase, step);
}

double waveAt(Wave wave, double phase, double step, std::minstd_rand& noise) {
    switch (wave) {
    case Wave::Sine: return std::sin(TURN * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Saw: return saw(phase, step);
    // Two saws half a turn apart cancel each other's slope: away from the jumps, phase 0.25 gives
    // -0.5 - 0.5 = -1 and phase 0.75 gives 0.5 + 0.5 = 1.
    case Wave::Square: return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
    case Wave::Noise: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

double durationOf(const VoiceLayer& layer, double held) {
    return layer.decay > 0 ? layer.attack + layer.decay * DECAYS_UNTIL_SILENT : held + layer.release;
}

// A decaying layer ignores `held`. A sustained one stays level until `held` and then falls along a
// square to 0 at `held + release`, where `durationOf` ends it.
double levelAt(const VoiceLayer& layer, double time, double held) {
    const double rise = time < layer.attack ? time / layer.attack : 1;
    const double fall = layer.decay > 0 ? std::exp(-std::max(0.0, time - layer.attack) / layer.decay)
                        : time > held   ? std::pow(1 - (time - held) / layer.release, 2)
                                        : 1;
    const double wobble = 1 - layer.tremolo * (0.5 - 0.5 * std::cos(TURN * layer.rate * time));
    return layer.gain * rise * fall * wobble;
}

// A bend of 12 with a glide of 0.05 starts an octave high and is still about 4.4 semitones high
// after 0.05 s.
double frequencyAt(const VoiceLayer& layer, double time, double noteFrequency) {
    const double semitones = layer.bend * std::exp(-time / layer.glide) + layer.sweep * time +
                             layer.vibrato * std::sin(TURN * layer.rate * time);
    return std::min(noteFrequency * layer.ratio * std::exp2(semitones / 12), HIGHEST_FREQUENCY);
}

void addLayer(Samples& note, const VoiceLayer& layer, double noteFrequency, double held) {
    const std::size_t frames = framesIn(durationOf(layer, held));
    // Only ever grows the note, so a short layer does not cut the tail of a longer one.
    note.resize(std::max(note.size(), frames));
    const bool banded = layer.band > 0;
    const bool filtered = banded || layer.lowpass > 0;
    // The seed depends on the pitch alone, so the same note gives the same noise in every run.
    std::minstd_rand noise(static_cast<unsigned>(noteFrequency * layer.ratio * 100) + 1);
    LayerFilter filter;
    double phase = 0;
    double step = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / SAMPLE_RATE;
        // Frame 0 is a control point too, which sets `step` and the filter before their first use.
        if (frame % CONTROL_PERIOD == 0) {
            const double frequency = frequencyAt(layer, time, noteFrequency);
            step = frequency / SAMPLE_RATE;
            filter.tune(banded ? frequency : frequency * layer.lowpass, banded ? layer.band : std::numbers::sqrt2 / 2);
        }
        const double sample = waveAt(layer.wave, phase, step, noise);
        note[frame] +=
            static_cast<float>((filtered ? filter.pass(sample, banded) : sample) * levelAt(layer, time, held));
        // Adding up steps instead of computing the phase from the time keeps the wave free of
        // jumps when the pitch moves.
        phase += step;
        phase -= std::floor(phase);
    }
}

} // namespace

Samples renderNote(const Voice& voice, double frequency, double held) {
    Samples note;
    for (const VoiceLayer& layer : voice) {
        addLayer(note, layer, frequency, held);
    }
    return note;
}

} // namespace rollgrave::packer

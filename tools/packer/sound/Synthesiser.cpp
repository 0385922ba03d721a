/*
 * Turns a recipe into stereo samples. The tracks are rendered note by note and summed into one
 * mix, and a room may add echoes. A looping recipe then has what lies past its period folded back
 * onto its start, while a one-shot is trimmed and faded out. The steps change the same mix in
 * place, and the room must come before the step that settles the final length.
 */
#include "packer/sound/Synthesiser.h"

#include "packer/sound/Mastering.h"
#include "packer/sound/Oscillator.h"

#include <algorithm>
#include <map>
#include <numbers>

namespace rollgrave::packer {
namespace {

constexpr double ROOM_TAIL_SECONDS = 1.5;
/// Delays in samples that share no factor, so that the echoes never pile up.
constexpr std::array<std::size_t, 4> ECHO_DELAYS{1301, 1567, 1823, 2111};
constexpr std::array<std::size_t, 2> DIFFUSER_DELAYS{241, 593};
/// Added to the right channel's delays to widen the room.
constexpr std::size_t STEREO_SPREAD = 38;
constexpr float ECHO_FEEDBACK = 0.78F;
constexpr float ECHO_DULLING = 0.35F;
constexpr float DIFFUSION = 0.5F;
/// A one-shot ends where it has fallen 50 dB below its peak.
constexpr float SILENCE = 0.003F;
constexpr double FADE_OUT_SECONDS = 0.01;

void mixTrack(Pcm& mix, const Track& track) {
    // Pan runs from -1 to 1 and becomes an angle from 0 to a quarter turn, so the squares of the
    // two gains keep the same sum. Pan 0 gives both sides about 0.707 of the gain.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    const std::array gains{static_cast<float>(track.gain * std::cos(angle)),
                           static_cast<float>(track.gain * std::sin(angle))};
    // Notes of equal frequency and length are rendered once. The voice needs no place in the key,
    // since the map lives for one track.
    std::map<std::pair<double, double>, Samples> rendered;
    for (const Note& note : track.notes) {
        const auto [entry, isNew] = rendered.try_emplace({note.frequency, note.length});
        if (isNew) {
            entry->second = renderNote(*track.voice, note.frequency, note.length);
        }
        const std::size_t start = framesIn(note.start);
        mix.resize(std::max(mix.size(), start + entry->second.size()));
        for (std::size_t side = 0; side < gains.size(); ++side) {
            const float gain = gains[side];
            float* out = mix.channels[side].data() + start;
            for (const float sample : entry->second) {
                *out++ += sample * gain;
            }
        }
    }
}

// A comb filter: the slot read at a frame was written `delay` frames earlier, so it must be read
// before it is overwritten. Smoothing what is fed back makes later echoes duller as well as
// quieter.
void addEchoes(Samples& wet, const Samples& dry, std::size_t delay) {
    Samples line(delay);
    float dulled = 0;
    for (std::size_t frame = 0; frame < dry.size(); ++frame) {
        float& slot = line[frame % delay];
        wet[frame] += slot / ECHO_DELAYS.size();
        dulled = slot + (dulled - slot) * ECHO_DULLING;
        slot = dry[frame] + dulled * ECHO_FEEDBACK;
    }
}

// An all-pass filter, which smears the echoes in time without favouring a frequency.
void diffuse(Samples& wet, std::size_t delay) {
    Samples line(delay);
    for (std::size_t frame = 0; frame < wet.size(); ++frame) {
        float& slot = line[frame % delay];
        const float stored = wet[frame] + slot * DIFFUSION;
        wet[frame] = slot - stored * DIFFUSION;
        slot = stored;
    }
}

void addRoom(Pcm& mix, double share) {
    mix.resize(mix.size() + framesIn(ROOM_TAIL_SECONDS));
    std::size_t spread = 0;
    for (Samples& channel : mix.channels) {
        Samples wet(channel.size());
        for (const std::size_t delay : ECHO_DELAYS) {
            addEchoes(wet, channel, delay + spread);
        }
        for (const std::size_t delay : DIFFUSER_DELAYS) {
            diffuse(wet, delay + spread);
        }
        for (std::size_t frame = 0; frame < wet.size(); ++frame) {
            channel[frame] += wet[frame] * static_cast<float>(share);
        }
        spread += STEREO_SPREAD;
    }
}

void wrapTail(Pcm& mix, std::size_t period) {
    for (Samples& channel : mix.channels) {
        // With a period of 100, frame 250 is added to frame 50, so a tail longer than the loop
        // wraps more than once.
        for (std::size_t frame = period; frame < channel.size(); ++frame) {
            channel[frame % period] += channel[frame];
        }
    }
    mix.resize(period);
}

void trimTail(Pcm& mix) {
    const float floor = peakOf(mix) * SILENCE;
    std::size_t end = mix.size();
    // Both sides must be quiet for a frame to go. One frame stays even when the whole mix is
    // silent.
    while (end > 1 && std::abs(mix.channels[0][end - 1]) <= floor && std::abs(mix.channels[1][end - 1]) <= floor) {
        --end;
    }
    mix.resize(end);
    const std::size_t fade = std::min(end, framesIn(FADE_OUT_SECONDS));
    for (Samples& channel : mix.channels) {
        for (std::size_t left = 0; left < fade; ++left) {
            channel[end - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
        }
    }
}

} // namespace

Pcm synthesise(const Recipe& recipe) {
    Pcm mix;
    for (const Track& track : recipe.tracks) {
        mixTrack(mix, track);
    }
    if (recipe.room > 0) {
        addRoom(mix, recipe.room);
    }
    if (recipe.loop > 0) {
        wrapTail(mix, framesIn(recipe.loop));
    } else {
        trimTail(mix);
    }
    // Loudness comes last, because the room, the folding and the trimming all change what there is
    // to measure.
    setLoudness(mix, recipe.loudness);
    return mix;
}

} // namespace rollgrave::packer

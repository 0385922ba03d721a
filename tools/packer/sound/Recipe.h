#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rollgrave::packer {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator of a voice, with its envelope and filter. Times are seconds, pitch offsets semitones.
struct VoiceLayer {
    Wave wave = Wave::Sine;
    double ratio = 1; ///< Frequency as a multiple of the note's.
    double gain = 1;
    double attack = 0.003;
    double decay = 0;      ///< Time to fall to 1/e; 0 sustains the note until it is let go.
    double release = 0.06; ///< Fade after a sustained note is let go.
    double bend = 0;       ///< Pitch offset at the start, which dies away over `glide`.
    double glide = 0.05;
    double sweep = 0;   ///< Steady pitch change per second.
    double vibrato = 0; ///< Depth of the pitch wobble.
    double tremolo = 0; ///< Depth of the level wobble, 0 to 1.
    double rate = 5.5;  ///< Of both wobbles, in Hz.
    double lowpass = 0; ///< Cut-off as a multiple of the layer's frequency; 0 for none.
    double band = 0;    ///< Q of a band-pass around the layer's frequency; 0 for none.
};

/// A timbre: layers that sound together for every note.
using Voice = std::vector<VoiceLayer>;

struct Note {
    double start = 0;     ///< Seconds.
    double length = 0;    ///< Seconds for which it is held.
    double frequency = 0; ///< Hz.
};

/// The notes that one voice plays.
struct Track {
    std::shared_ptr<const Voice> voice;
    std::vector<Note> notes;
    double gain = 1;
    double pan = 0; ///< -1 is left, 1 right.
};

/// Everything needed to synthesise one sound file.
struct Recipe {
    std::string name;
    std::vector<Track> tracks;
    double loudness = -16; ///< Of the loudest 400 ms, in LUFS.
    double room = 0;       ///< Share of reverberation, 0 to 1.
    double loop = 0;       ///< Seconds after which the sound repeats; what rings on wraps around. 0 for a one-shot.
    bool wav = false;      ///< Whether the native player gets an uncompressed copy.
};

} // namespace rollgrave::packer

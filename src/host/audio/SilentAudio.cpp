/*
 * Replaces the loudspeaker by timing alone: a sound's length is judged when it is decoded, and
 * playing it starts a timer on the run's loop that ends the voice and runs the completion
 * callback. The start counts and the list of voices kept along the way answer what was played and
 * what could be heard.
 */
#include "host/audio/SilentAudio.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::host {
namespace {

constexpr double WAV_BYTES_PER_SECOND = 44100 * 2 * 2;
constexpr double MP3_BYTES_PER_SECOND = 128000 / 8;

/// Judged from the file's size, at the rates that the packer writes. None for a file that is no sound.
std::optional<double> secondsOfSound(ByteView file) {
    const std::string_view start = asText(file);
    const auto size = static_cast<double>(file.size());
    // At 176,400 bytes a second, a WAV of 352,800 bytes counts as 2 seconds.
    if (start.starts_with("RIFF")) {
        return size / WAV_BYTES_PER_SECOND;
    }
    // An MP3 starts with an ID3 tag or directly with a frame, whose first byte is 0xFF. At 16,000
    // bytes a second, 32,000 bytes count as 2 seconds.
    if (start.starts_with("ID3") || start.starts_with('\xFF')) {
        return size / MP3_BYTES_PER_SECOND;
    }
    return std::nullopt;
}

} // namespace

struct SilentAudio::Clip final : Sound {
    std::string name;
    double seconds = 0;
};

struct SilentAudio::Voice final : PlayingSound {
    // The timer's callback refers to this voice by bare reference, so the timer must not outlive
    // it.
    ~Voice() override { end.cancel(); }
    void setVolume(double value) override { volume = value; }
    void onCancel() override { end.cancel(); }

    std::string name;
    double volume = 1;
    Handle end;
};

SoundPtr SilentAudio::decode(std::string_view name, ByteView file) {
    const std::optional<double> seconds = secondsOfSound(file);
    if (!seconds) {
        return nullptr;
    }
    const auto clip = std::make_shared<Clip>();
    clip->name = name;
    clip->seconds = *seconds;
    return clip;
}

SoundChannel SilentAudio::play(const SoundPtr& sound, Playback playback) {
    const auto& clip = dynamic_cast<const Clip&>(*sound);
    ++playCounts_[clip.name];
    std::erase_if(voices_, [](const auto& voice) { return !voice->isLive(); });
    // The reference is to the voice itself, not to its place in the vector, so it stays valid when
    // the vector grows.
    Voice& voice = *voices_.emplace_back(std::make_shared<Voice>());
    voice.name = clip.name;
    voice.volume = playback.volume;
    voice.end = runtime().loop().setTimeout(clip.seconds * playback.times, [&voice, onComplete = playback.onComplete] {
        voice.cancel();
        if (onComplete) {
            onComplete();
        }
    });
    return SoundChannel(voices_.back());
}

int SilentAudio::playCount(const std::string& name) const {
    const auto found = playCounts_.find(name);
    return found != playCounts_.end() ? found->second : 0;
}

std::map<std::string, double> SilentAudio::audible() const {
    std::map<std::string, double> volumes;
    for (const auto& voice : voices_) {
        // Voices of the same name add up: two at 0.5 under a global volume of 1 give 1.
        if (const double volume = voice->volume * globalVolume_; voice->isLive() && volume > 0) {
            volumes[voice->name] += volume;
        }
    }
    return volumes;
}

} // namespace rollgrave::host

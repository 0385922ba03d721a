#pragma once

#include "engine/base/Bytes.h"
#include "engine/runtime/Callback.h"
#include "engine/runtime/Handle.h"

#include <limits>
#include <string>

namespace rollgrave::inline engine {

/// A sound that an `Audio` has decoded, and that only it can play.
class Sound {
public:
    virtual ~Sound() = default;
};

using SoundPtr = std::shared_ptr<const Sound>;

struct Playback {
    static constexpr int FOREVER = std::numeric_limits<int>::max();

    int times = 1;       ///< Repeats follow each other without a gap.
    double volume = 1;   ///< 0 to 1.
    Callback onComplete; ///< Runs on a later turn when the sound ends by itself.
};

/// A sound while it plays; cancelling stops it.
class PlayingSound : public Task {
public:
    virtual void setVolume(double volume) = 0;
};

/// Controls a playing sound, and does nothing once that has ended. Dropping it lets the sound play on.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(const std::shared_ptr<PlayingSound>& playing) : playing_(playing) {}

    bool isPlaying() const { return Handle(playing_).isLive(); }
    void stop() const { Handle(playing_).cancel(); }
    void setVolume(double volume) const {
        if (isPlaying()) {
            playing_.lock()->setVolume(volume);
        }
    }

private:
    std::weak_ptr<PlayingSound> playing_;
};

/// The host's loudspeaker.
class Audio {
public:
    virtual ~Audio() = default;

    /// Reads an MP3 or WAV file; null when it is neither. `name` is the asset's.
    virtual SoundPtr decode(std::string_view name, ByteView file) = 0;
    virtual SoundChannel play(const SoundPtr& sound, Playback playback) = 0;
    /// Scales every sound, 0 to 1.
    virtual void setGlobalVolume(double volume) = 0;
};

} // namespace rollgrave::inline engine

#pragma once

#include "engine/runtime/Audio.h"
#include "engine/runtime/Scope.h"

#include <array>

namespace rollgrave::host {

/// Plays through SDL2_mixer; a decoded sound starts at its first audible sample. It belongs to one run, on whose ticks
/// it learns which sounds have ended. While the run is silent in the background it lets go of the device, whose thread
/// would else keep waking up.
class SdlAudio final : public Audio {
public:
    /// Where no audio device can be opened, this gives a `SilentAudio` instead.
    static std::shared_ptr<Audio> open();
    ~SdlAudio() override;

    SoundPtr decode(std::string_view name, ByteView file) override;
    /// A sound that finds every channel taken is dropped.
    SoundChannel play(const SoundPtr& sound, Playback playback) override;
    void setGlobalVolume(double volume) override;

private:
    static constexpr int CHANNEL_COUNT = 32;

    struct Clip;
    struct Voice;

    SdlAudio();
    void finishEndedVoices();
    void releaseIdleDevice();
    /// False when the device is gone.
    bool acquireDevice();

    std::array<std::shared_ptr<Voice>, CHANNEL_COUNT> voices_; ///< By mixer channel.
    bool hasDevice_ = true;
    Scope scope_;
};

} // namespace rollgrave::host

/*
 * Decodes files into mixer chunks and plays them on a fixed set of channels, where a voice's index
 * in the array is its mixer channel. The end of a sound is found by asking on each tick, not by a
 * mixer callback: ended voices leave their slots and their completion callbacks run. The same tick
 * then gives the device back if the run is inactive and nothing plays. Decoding and playing open
 * it again when they need it.
 */
#include "host/audio/SdlAudio.h"

#include "engine/base/Numbers.h"
#include "engine/runtime/Runtime.h"
#include "host/QuietStderr.h"
#include "host/audio/QuietLeadIn.h"
#include "host/audio/SilentAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>

namespace rollgrave::host {
namespace {

constexpr int DEVICE_RATE = 44100;
/// About 23 ms: short enough for a hit to be heard as it is seen.
constexpr int DEVICE_BUFFER_FRAMES = 1024;

// Volumes outside 0 to 1 are clamped. The mixer's full volume is 128, so 0.5 gives 64.
int mixerVolume(double volume) {
    return roundToInt(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

bool openDevice(int channelCount) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // No other format is accepted, so that decoded sounds still fit when the device is opened again.
    if (Mix_OpenAudioDevice(DEVICE_RATE, MIX_DEFAULT_FORMAT, 2, DEVICE_BUFFER_FRAMES, nullptr, 0) != 0) {
        // SDL counts the starts of a subsystem, so a failed open gives back the one made above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channelCount);
    return true;
}

/// Drops what a decoder put before the sound's first audible sample, so that a hit is heard as it is seen.
void trimQuietLeadIn(Mix_Chunk& chunk) {
    // The bytes may be read as 16-bit samples only if the device really runs in that format;
    // otherwise the chunk stays whole.
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(nullptr, &format, &channels) == 0 || format != AUDIO_S16SYS || channels <= 0) {
        return;
    }
    const std::span samples(reinterpret_cast<const std::int16_t*>(chunk.abuf), chunk.alen / sizeof(std::int16_t));
    // Cutting whole frames keeps left and right in their places: 1000 quiet stereo frames are 1000
    // * 2 * 2 = 4000 bytes.
    const auto bytes = static_cast<Uint32>(quietLeadInFrames(samples, channels) * channels * sizeof(std::int16_t));
    // The samples move down and the pointer stays, because the chunk's memory is later freed
    // through that pointer. The two ranges may overlap, hence memmove.
    std::memmove(chunk.abuf, chunk.abuf + bytes, chunk.alen - bytes);
    chunk.alen -= bytes;
}

void closeDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

struct SdlAudio::Clip final : Sound {
    explicit Clip(Mix_Chunk* decoded) : chunk(decoded, Mix_FreeChunk) {}

    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

struct SdlAudio::Voice final : PlayingSound {
    void setVolume(double volume) override { Mix_Volume(channel, mixerVolume(volume)); }
    void onCancel() override { Mix_HaltChannel(channel); }

    int channel = 0;
    SoundPtr sound; ///< Kept while the mixer reads it.
    Callback onComplete;
};

std::shared_ptr<Audio> SdlAudio::open() {
    if (openDevice(CHANNEL_COUNT)) {
        // The constructor is private, so make_shared could not call it.
        return std::shared_ptr<Audio>(new SdlAudio());
    }
    runtime().host().print(fmt::format("Playing without sound: {}", SDL_GetError()));
    return std::make_shared<SilentAudio>();
}

SdlAudio::SdlAudio() {
    setGlobalVolume(1);
    scope_.listen(runtime(), Runtime::TICK, [this] {
        finishEndedVoices();
        releaseIdleDevice();
    });
}

SdlAudio::~SdlAudio() {
    // The voices go first, so that chunks which they alone still hold are freed while the mixer is
    // open.
    voices_ = {};
    if (hasDevice_) {
        closeDevice();
    }
    Mix_Quit();
}

void SdlAudio::releaseIdleDevice() {
    const auto isPlaying = [](const auto& voice) { return voice && voice->isLive(); };
    if (hasDevice_ && !runtime().isActive() && std::ranges::none_of(voices_, isPlaying)) {
        voices_ = {};
        closeDevice();
        hasDevice_ = false;
    }
}

bool SdlAudio::acquireDevice() {
    hasDevice_ = hasDevice_ || openDevice(CHANNEL_COUNT);
    return hasDevice_;
}

SoundPtr SdlAudio::decode(std::string_view /*name*/, ByteView file) {
    if (!acquireDevice()) {
        return nullptr;
    }
    // The loader converts to the open device's format, which is why the device is acquired first.
    // SDL_TRUE has it close the stream as well.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    if (!chunk) {
        return nullptr;
    }
    trimQuietLeadIn(*chunk);
    return std::make_shared<Clip>(chunk);
}

SoundChannel SdlAudio::play(const SoundPtr& sound, Playback playback) {
    const auto slot = std::ranges::find_if(voices_, [](const auto& voice) { return !voice || !voice->isLive(); });
    if (slot == voices_.end() || !acquireDevice()) {
        return {};
    }
    const auto voice = std::make_shared<Voice>();
    voice->channel = static_cast<int>(slot - voices_.begin());
    voice->sound = sound;
    voice->onComplete = std::move(playback.onComplete);
    // Set before the start, or the first samples would sound at the volume that the channel had
    // before.
    voice->setVolume(playback.volume);
    // The mixer counts the repeats after the first pass: 3 times gives 2, once gives 0, and -1
    // loops without end.
    const int repeats = playback.times == Playback::FOREVER ? -1 : std::max(playback.times - 1, 0);
    Mix_PlayChannel(voice->channel, dynamic_cast<const Clip&>(*sound).chunk.get(), repeats);
    *slot = voice;
    return SoundChannel(voice);
}

void SdlAudio::setGlobalVolume(double volume) {
    Mix_MasterVolume(mixerVolume(volume));
}

void SdlAudio::finishEndedVoices() {
    for (std::shared_ptr<Voice>& slot : voices_) {
        if (slot && slot->isLive() && Mix_Playing(slot->channel) == 0) {
            // The slot is emptied before the callback runs, so the callback can start a new sound
            // in it. The local pointer keeps the ended voice, and with it the callback, alive
            // meanwhile.
            const std::shared_ptr<Voice> ended = std::exchange(slot, nullptr);
            if (ended->onComplete) {
                runtime().loop().runProtected(ended->onComplete);
            }
        }
    }
}

} // namespace rollgrave::host

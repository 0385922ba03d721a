/*
 * Plays sounds through SDL's mixer and checks how soon they are heard, what decodes, when
 * completion is reported and when the device is held. `MixedOutput` records the mixed stream and
 * measures a sound's delay in it, while `toneAfterSilence` builds WAV files whose delay is known
 * in advance. SDL calls the recorder on its own audio thread, so the samples are shared under a
 * mutex and the test thread waits in real time.
 */
#include "host/audio/SdlAudio.h"

#include "core/resources/ResourcesList.h"
#include "core/util/Utils.h"
#include "host/audio/QuietLeadIn.h"
#include "support/RuntimeTest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <cmath>
#include <mutex>
#include <numbers>
#include <thread>

namespace rollgrave::host {
namespace {

using SdlAudioTest = test::RuntimeTest;

std::shared_ptr<Audio> openWithDriver(const char* driver) {
    // Must come before `open`, because SDL reads the variable when it starts its audio. The
    // setting outlasts the test, so each test names its driver again.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return SdlAudio::open();
}

SoundPtr decodeShipped(Audio& audio, const std::string& url) {
    return audio.decode(url, core::Utils::readFile("swf/" + url));
}

/// What the mixer sends to the device from the first buffer in which a sound plays. The mixer starts a sound at the
/// head of a buffer, so the frames before its first audible sample are the delay that the sound itself adds.
class MixedOutput {
public:
    // SDL_mixer has one such hook for the whole process, so two of these objects cannot listen at
    // the same time.
    MixedOutput() { Mix_SetPostMix(&MixedOutput::hear, this); }
    ~MixedOutput() { Mix_SetPostMix(nullptr, nullptr); }
    // The hook holds this object's address. A copy would not be the one that hears, yet its
    // destructor would remove the hook.
    MixedOutput(const MixedOutput&) = delete;
    MixedOutput& operator=(const MixedOutput&) = delete;

    /// Milliseconds from the start of the sound to its first sample at -60 dBFS or louder; infinite if none comes in
    /// the first 50 ms.
    double leadIn(Audio& audio, const SoundPtr& sound) {
        constexpr double RATE = 44100;
        // 50 ms at 44100 frames a second, which is 4410 interleaved samples.
        constexpr std::size_t WANTED_FRAMES = 2205;
        {
            const std::scoped_lock lock(mutex_);
            // Drops what the previous sound left behind, so that index 0 is the start of this one.
            samples_.clear();
        }
        // Repeats the sound because the loop below has no time limit: one shorter than 50 ms would
        // end before enough frames had been recorded.
        const SoundChannel channel = audio.play(sound, {.times = Playback::FOREVER});
        while (heardFrames() < WANTED_FRAMES) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        channel.stop();
        // Stopping may not silence the mixer at once. Without this wait the tail of this sound
        // could be recorded as the start of the next one.
        while (Mix_Playing(-1) != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::scoped_lock lock(mutex_);
        const auto audible =
            std::ranges::find_if(samples_, [](std::int16_t sample) { return std::abs(sample) >= AUDIBLE_SAMPLE; });
        if (audible == samples_.end()) {
            return INFINITY;
        }
        // Two samples make a frame, and the division drops the channel: sample 441 is in frame
        // 220, about 4.99 ms.
        return static_cast<double>((audible - samples_.begin()) / 2) / RATE * 1000;
    }

private:
    static void hear(void* self, Uint8* stream, int length) {
        auto& output = *static_cast<MixedOutput*>(self);
        // Buffers mixed while nothing plays are left out, otherwise idle time would count as the
        // sound's delay.
        if (Mix_Playing(-1) == 0) {
            return;
        }
        const std::scoped_lock lock(output.mutex_);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        // `length` is in bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
        output.samples_.insert(output.samples_.end(), samples, samples + length / sizeof(std::int16_t));
    }

    std::size_t heardFrames() {
        const std::scoped_lock lock(mutex_);
        return samples_.size() / 2;
    }

    std::mutex mutex_;
    std::vector<std::int16_t> samples_; ///< Interleaved stereo.
};

/// A 16-bit stereo WAV file at 44.1 kHz: `silentMs` of nothing, then a 440 Hz tone at -12 dBFS for `toneMs`.
Bytes toneAfterSilence(int silentMs, int toneMs) {
    constexpr int RATE = 44100;
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < (silentMs + toneMs) * RATE / 1000; ++frame) {
        // Time runs from the start of the tone and is negative during the silence. After 51 ms of
        // silence the first frame of the tone is 2250. The peak of 8192 is a quarter of full
        // scale, hence -12 dBFS.
        const double time = static_cast<double>(frame) / RATE - silentMs / 1000.0;
        const auto value = static_cast<std::int16_t>(time < 0 ? 0 : 8192 * std::sin(2 * std::numbers::pi * 440 * time));
        samples.insert(samples.end(), {value, value});
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    Bytes file;
    // Writes the lowest byte first, as WAV requires: 44100 in four bytes becomes 44 AC 00 00.
    const auto put = [&file](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            file.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
        }
    };
    const auto tag = [&file](const char* name) {
        for (int index = 0; index < 4; ++index) {
            file.push_back(static_cast<std::uint8_t>(name[index]));
        }
    };
    tag("RIFF");
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the head of the data chunk, then the samples.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(2, 2);
    put(RATE, 4);
    // Bytes per second, at 4 bytes a frame: two channels of two bytes each.
    put(RATE * 4, 4);
    put(4, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (const std::int16_t sample : samples) {
        // The cast keeps the bits of a negative sample, so -1 is written as FF FF.
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return file;
}

TEST_F(SdlAudioTest, EveryEffectIsHeardWithinFiveMillisecondsOfItsStart) {
    constexpr double MAX_LEAD_IN_MS = 5;
    const auto audio = openWithDriver("dummy");
    // Stops here unless real SDL output was opened, since `leadIn` waits for mixed frames without
    // a limit.
    ASSERT_TRUE(std::dynamic_pointer_cast<SdlAudio>(audio));
    // Declared after `audio`, so it is destroyed first and takes its hook out before the audio
    // goes away.
    MixedOutput output;
    for (const auto& list : {core::ResourcesList::sounds(), core::ResourcesList::commonSounds()}) {
        for (const core::ResourceEntry& entry : list) {
            EXPECT_LE(output.leadIn(*audio, decodeShipped(*audio, entry.url)), MAX_LEAD_IN_MS) << entry.url;
        }
    }
    // What a decoder that ignores the gapless tag gives: the encoder's delay and an empty frame before the sound.
    EXPECT_LE(output.leadIn(*audio, audio->decode("late", toneAfterSilence(51, 100))), MAX_LEAD_IN_MS);
    // A rest longer than any decoder adds is the sound's own, and mostly kept.
    EXPECT_NEAR(output.leadIn(*audio, audio->decode("rest", toneAfterSilence(80, 100))), 20, 1);
}

TEST_F(SdlAudioTest, TheMixerDecodesEveryShippedSoundAndNoGarbage) {
    namespace Lists = core::ResourcesList;
    const auto audio = openWithDriver("dummy");
    ASSERT_TRUE(std::dynamic_pointer_cast<SdlAudio>(audio));
    for (const auto& list : {Lists::sounds(), Lists::commonSounds(), Lists::nativeSounds()}) {
        for (const core::ResourceEntry& entry : list) {
            EXPECT_TRUE(decodeShipped(*audio, entry.url)) << entry.url;
        }
    }
    // Unreadable and empty input must both give a null sound.
    EXPECT_FALSE(audio->decode("garbage", asBytes("not a sound at all")) || audio->decode("empty", {}));
}

TEST_F(SdlAudioTest, WithOrWithoutADeviceOnlyASoundThatEndsByItselfCallsBack) {
    // The second driver cannot be opened. Sounds must still take their course there, or code that
    // waits for one to end would hang.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        const auto audio = openWithDriver(driver);
        const SoundPtr click = decodeShipped(*audio, "sound/20_click.mp3");
        std::string ended;
        // Stopped straight away, so its callback must stay silent. If it ran, `ended` would hold
        // "stopped" and the comparison below would fail.
        audio->play(click, {.onComplete = [&] { ended += "stopped"; }}).stop();
        const SoundChannel endless = audio->play(click, {.times = Playback::FOREVER});
        const SoundChannel once = audio->play(click, {.onComplete = [&] { ended += "once"; }});
        host.runUntil([&] {
            // Gives the audio thread real time to play on between the host's steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return !ended.empty();
        });
        EXPECT_EQ(ended, "once");
        EXPECT_FALSE(once.isPlaying());
        EXPECT_TRUE(endless.isPlaying());
    }
}

TEST_F(SdlAudioTest, LetsGoOfTheDeviceOnlyWhileSilentInTheBackground) {
    const auto audio = openWithDriver("dummy");
    const SoundPtr click = decodeShipped(*audio, "sound/20_click.mp3");
    const auto holdsDevice = [] {
        // Lets the runtime advance before asking, so that a change of state has had a chance to
        // reach the device.
        runtime().advance(0.1);
        return SDL_WasInit(SDL_INIT_AUDIO) != 0;
    };
    EXPECT_TRUE(holdsDevice());
    const SoundChannel endless = audio->play(click, {.times = Playback::FOREVER});
    runtime().setActive(false);
    // Being in the background is not enough while a sound still plays.
    EXPECT_TRUE(holdsDevice());
    endless.stop();
    EXPECT_FALSE(holdsDevice());
    // Volume changes on a stopped channel and without a device must pass without harm.
    endless.setVolume(0.5);
    audio->setGlobalVolume(1);

    runtime().setActive(true);
    // `click` was decoded before the device was let go and must be playable once it is taken
    // again.
    const SoundChannel next = audio->play(click, {.times = Playback::FOREVER});
    EXPECT_TRUE(holdsDevice());
    EXPECT_TRUE(next.isPlaying());
}

} // namespace
} // namespace rollgrave::host

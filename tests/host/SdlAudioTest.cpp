#include "host/audio/SdlAudio.h"

#include "core/resources/ResourcesList.h"
#include "core/util/Utils.h"
#include "support/RuntimeTest.h"

#include <SDL.h>
#include <thread>

namespace rollgrave::host {
namespace {

using SdlAudioTest = test::RuntimeTest;

std::shared_ptr<Audio> openWithDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return SdlAudio::open();
}

SoundPtr decodeShipped(Audio& audio, const std::string& url) {
    return audio.decode(url, core::Utils::readFile("swf/" + url));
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
    EXPECT_FALSE(audio->decode("garbage", asBytes("not a sound at all")) || audio->decode("empty", {}));
}

TEST_F(SdlAudioTest, WithOrWithoutADeviceOnlyASoundThatEndsByItselfCallsBack) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        const auto audio = openWithDriver(driver);
        const SoundPtr click = decodeShipped(*audio, "sound/20_click.mp3");
        std::string ended;
        audio->play(click, {.onComplete = [&] { ended += "stopped"; }}).stop();
        const SoundChannel endless = audio->play(click, {.times = Playback::FOREVER});
        const SoundChannel once = audio->play(click, {.onComplete = [&] { ended += "once"; }});
        host.runUntil([&] {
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
        runtime().advance(0.1);
        return SDL_WasInit(SDL_INIT_AUDIO) != 0;
    };
    EXPECT_TRUE(holdsDevice());
    const SoundChannel endless = audio->play(click, {.times = Playback::FOREVER});
    runtime().setActive(false);
    EXPECT_TRUE(holdsDevice());
    endless.stop();
    EXPECT_FALSE(holdsDevice());
    endless.setVolume(0.5);
    audio->setGlobalVolume(1);

    runtime().setActive(true);
    const SoundChannel next = audio->play(click, {.times = Playback::FOREVER});
    EXPECT_TRUE(holdsDevice());
    EXPECT_TRUE(next.isPlaying());
}

} // namespace
} // namespace rollgrave::host

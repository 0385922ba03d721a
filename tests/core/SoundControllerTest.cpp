/*
 * Drives the game's sound controller in simulated time and checks what a silent audio port reports
 * as played or audible. The fixture initialises the resources and loads both sound lists; a test
 * then makes play, mute or activation calls, lets host time pass and reads play counts or volumes.
 * Throttles and fades depend on that time, so the length of a run is part of what is checked. The
 * last test adds a native player and shows which effects go to it.
 */
#include "core/sound/SoundController.h"

#include "core/Game.h"
#include "core/ports/NativeSoundPort.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "host/audio/SilentAudio.h"
#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

class SoundControllerTest : public test::RuntimeTest {
protected:
    SoundControllerTest() {
        Resources::init();
        Game::getResourceManager().load(ResourceLoader(ResourcesList::sounds(), {}));
        Game::getResourceManager().load(ResourceLoader(ResourcesList::commonSounds(), {}));
        host.run(1);
    }

    static SoundController& sound() { return Game::getSoundController(); }
    // Matches when exactly one sound is audible and it is a music track, whichever was picked,
    // with its volume within 0.01.
    static auto isMusicAt(double volume) {
        return testing::ElementsAre(testing::Pair(testing::StartsWith("music_"), testing::DoubleNear(volume, 0.01)));
    }

    // The cast to a reference throws if another kind of audio port is installed, so a wrong setup
    // fails here and not in a later count.
    host::SilentAudio& audio = dynamic_cast<host::SilentAudio&>(*port<Audio>());
};

TEST_F(SoundControllerTest, EachEffectHasItsOwnThrottle) {
    // All three are requested in all 24 ticks, yet 8, 2 and 24 get through. One throttle shared
    // between them could not give such different counts.
    for (int tick = 0; tick < 24; ++tick) {
        sound().playZombieHit();
        sound().playBombExplosion();
        sound().playSound("20_click", 2);
        host.step();
    }
    EXPECT_EQ(audio.playCount("6_zombie_hit"), 8);
    EXPECT_EQ(audio.playCount("4_boomb_explousion"), 2);
    EXPECT_EQ(audio.playCount("20_click"), 24);
    // An unknown name does not throw; it becomes a host problem that quotes the name.
    sound().playSound("1_unheard");
    EXPECT_THAT(host.takeProblems(), testing::ElementsAre(R"(missing sound "1_unheard")"));
}

TEST_F(SoundControllerTest, MusicFadesInDucksAndGoesOnForEver) {
    sound().playMusic();
    // The fade starts from silence, so nothing is audible until time passes; 2.1 seconds are
    // enough to reach full volume.
    EXPECT_THAT(audio.audible(), testing::IsEmpty());
    host.run(2.1);
    EXPECT_THAT(audio.audible(), isMusicAt(1));
    sound().muteMusic();
    host.run(0.3);
    EXPECT_THAT(audio.audible(), isMusicAt(0.3));
    // Taking the smaller count means that both tracks must have started at least twice, so the
    // music goes back and forth between them.
    host.run(600);
    EXPECT_GE(std::min(audio.playCount("music_menu"), audio.playCount("music_ingame")), 2);
    sound().stopMusic();
    // A minute of silence shows that no following track starts after the stop.
    host.run(60);
    EXPECT_THAT(audio.audible(), testing::IsEmpty());
}

TEST_F(SoundControllerTest, AMissingTrackLeavesTheMusicThatPlays) {
    Resources::getInstance()->getAssetManager().removeSound("music_ingame");
    // A call may pick the removed track and start nothing, so it is repeated until the menu track
    // plays.
    while (audio.playCount("music_menu") == 0) {
        sound().playMusic();
    }
    // Eight more picks give the missing track many chances to come up. Whichever is picked, the
    // menu track must be back at full volume after 2.1 seconds.
    for (int pick = 0; pick < 8; ++pick) {
        host.run(2.1);
        EXPECT_THAT(audio.audible(), testing::ElementsAre(testing::Pair("music_menu", testing::DoubleNear(1, 0.01))));
        sound().playMusic();
    }
    EXPECT_EQ(audio.playCount("music_ingame"), 0);
    EXPECT_THAT(host.takeProblems(), testing::IsEmpty());
}

TEST_F(SoundControllerTest, NothingSoundsUnderAnAdvertThatFollowsAnActivationClosely) {
    sound().playMutedSound();
    sound().playSoundWheelLoop();
    sound().playSoundWheelLoop();
    host.run(5);
    EXPECT_THAT(audio.audible(), testing::ElementsAre(testing::Pair("epic_diamond_roulette_loop", 1)));
    sound().onDeactivate();
    sound().onActivate();
    host.run(0.1);
    // This comes 0.1 seconds after the activation, so anything that the activation set going must
    // not surface during the next three seconds.
    sound().onDeactivate();
    host.run(3);
    sound().playClick();
    EXPECT_THAT(audio.audible(), testing::IsEmpty());

    sound().onActivate();
    host.run(3);
    EXPECT_THAT(audio.audible(), isMusicAt(1));
    sound().playClick();
    // A count of one shows that the click requested while deactivated was dropped, not kept for
    // later.
    EXPECT_EQ(audio.playCount("20_click"), 1);
}

TEST_F(SoundControllerTest, TheNativePlayerTakesTheEffectsThatItHas) {
    struct NativePlayer final : NativeSoundPort {
        bool isSupported() const override { return true; }
        // The id is the path's index in `loaded`, so the first effect gets 0, and `playEffect`
        // throws on an id that was never given out.
        int loadEffect(const std::string& path) override {
            loaded.push_back(path);
            return static_cast<int>(loaded.size()) - 1;
        }
        void playEffect(int id) override { played = loaded.at(static_cast<std::size_t>(id)); }

        std::vector<std::string> loaded;
        std::string played;
    };
    const auto player = std::make_shared<NativePlayer>();
    providePort<NativeSoundPort>(player);
    sound().playClick();
    sound().playSoundWheelStop();
    // Two sounds were requested but 21 were loaded, so effects are loaded as a set and not one by
    // one when played.
    EXPECT_EQ(player->loaded.size(), 21U);
    EXPECT_THAT(player->played, testing::EndsWith("/swf/sound/20_click.wav"));
    EXPECT_THAT(audio.audible(), testing::ElementsAre(testing::Key("epic_diamond_roulette_loop_stop")));
}

} // namespace
} // namespace rollgrave::core

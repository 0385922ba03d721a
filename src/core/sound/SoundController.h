#pragma once

#include "engine/runtime/Audio.h"
#include "engine/runtime/Scope.h"

#include <map>

namespace rollgrave::core {

/// Plays the effects, loops and music that the player's settings allow, and keeps silent while the game is away.
class SoundController {
public:
    /// Milliseconds within which an effect is not played again.
    static constexpr int MIN_DELAY = 50;

    SoundController();
    ~SoundController();

    void playBallStart() { playSound("2_ball_start"); }
    void playBigBombDynamite() { playSound("3_big_bomb_dynamite"); }
    void playBombExplosion() { playSound("4_boomb_explousion", 1, {}, EXPLOSION_DELAY); }
    void playBagOpen() { playSound("5_bag_open"); }
    void playZombieHit() { playSound("6_zombie_hit"); }
    void playBallAdd() { playSound("7_ball_add"); }
    void playMetalHit() { playSound("8_metal_hit"); }
    void playZombiePunchline() { playSound("9_zombie_punchline"); }
    void playNewZombieAppear() { playSound("10_new_zombie_appear"); }
    void playBoostGrassCutter() { playSound("12_boost_grass_cutter"); }
    void playPoisonSmokeBomb() { playSound("13_poison_smoke_bomb"); }
    void playBoostAddBolls() { playSound("14_boost_add_bolls"); }
    void playFourBombsBoost() { playSound("15_four_bombs_boost"); }
    void playBoostMetalBlockAdd() { playSound("16_boost_metal_block_add"); }
    void playLevelComplete() { playSound("18_level_complete"); }
    void playLevelFail() { playSound("19_lose"); }
    void playClick() { playSound("20_click"); }
    void playPurchase() { playSound("21_purchase"); }
    void playBankOpen() { playSound("22_bank_in"); }
    void playWindowOpen() { playSound("23_window_open"); }
    void playWindowClouse() { playSound("24_window_clouse"); }
    void playSoundWheelStop() { playSound("epic_diamond_roulette_loop_stop"); }
    void playSoundWheelLoop() { playLoopSound(WHEEL_LOOP); }
    void stopSoundWheelLoop() { stopLoopSound(WHEEL_LOOP); }

    /// A single play is dropped within `delay` milliseconds of the last one under `name`, by default its own.
    void playSound(std::string_view soundClass, int loops = 1, std::string_view name = {}, int delay = MIN_DELAY);
    void playLoopSound(std::string_view soundClass);
    void stopLoopSound(std::string_view soundClass);
    /// Stops every loop.
    void stopSound();

    /// Fades in one of the two tracks; another follows when it ends.
    void playMusic();
    void stopMusic();
    /// Lowers the music under a jingle.
    void muteMusic();
    void unmuteMusic();
    /// An endless silent track, which keeps Android's audio path awake between effects.
    void playMutedSound();

    bool isNativeAvailable() const;
    void loadAllSounds();
    /// False when the native player does not have the effect.
    bool playSoundNatively(std::string_view soundClass);

    /// For when the application goes to the background, or an advert or a purchase takes the screen.
    void onDeactivate();
    /// Sound returns a moment later.
    void onActivate();

private:
    static constexpr int EXPLOSION_DELAY = 200;
    static constexpr std::string_view WHEEL_LOOP = "epic_diamond_roulette_loop";

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct DecodedSound {
        std::weak_ptr<const Bytes> file; ///< The store's, from which it was decoded.
        SoundPtr sound;
    };

    SoundPtr findSound(std::string_view name);
    SoundChannel playStored(std::string_view name, Playback playback);
    void playCurrentMusic(std::string_view soundClass);
    void fadeMusic(double volume, double seconds);

    ByName<std::int64_t> lastTimes_; ///< Milliseconds of the run.
    ByName<DecodedSound> decoded_;
    ByName<int> nativeSounds_;
    ByName<SoundChannel> looped_;
    SoundChannel music_;
    SoundChannel silentLoop_;
    double musicVolume_ = 0;
    bool soundStoped_ = false;
    Scope fade_;
    Scope activation_;
};

} // namespace rollgrave::core

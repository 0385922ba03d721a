/*
 * Plays effects through the native player when it holds them and otherwise from decoded files,
 * with one music track alongside. `playSound` checks the setting and the repeat window, tries
 * `playSoundNatively`, then falls back to `playStored`, which loops and music use directly.
 * `findSound` decodes on demand and caches by name, so the constructor's pass over the resource
 * lists spares later plays the decoding. Music chains itself: a track's completion calls
 * `playMusic` again. `onDeactivate` and `onActivate` share `activation_`, so the latest call wins.
 */
#include "core/sound/SoundController.h"

#include "core/log/Log.h"
#include "core/ports/NativeSoundPort.h"
#include "core/ports/PlayerPort.h"
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/Settings.h"
#include "core/util/DeviceTime.h"
#include "core/util/Utils.h"
#include "engine/animation/tween/Tween.h"

namespace rollgrave::core {
namespace {

constexpr std::string_view MENU_MUSIC = "music_menu";
constexpr std::string_view INGAME_MUSIC = "music_ingame";
constexpr int LOOP_REPEATS = 10000;
constexpr double MUTED_VOLUME = 0.3;
// Seconds.
constexpr double MUSIC_FADE_IN = 2;
constexpr double MUTE_FADE = 0.2;
constexpr double ACTIVATION_DELAY = 0.2;

void setGlobalVolume(double volume) {
    if (Audio* audio = port<Audio>()) {
        audio->setGlobalVolume(volume);
    }
}

} // namespace

SoundController::SoundController() {
    if (BUILD_MOBILE()) {
        loadAllSounds();
    }
    // Decoding takes long enough to be noticed in play.
    for (const ResourceEntries& list : {ResourcesList::sounds(), ResourcesList::commonSounds()}) {
        for (const ResourceEntry& entry : list) {
            // The call is made for the entry it leaves in `decoded_`; a file that the store does
            // not hold is passed over without a report.
            findSound(Utils::getFileName(entry.url));
        }
    }
}

SoundController::~SoundController() {
    stopMusic();
    stopSound();
    // The silent track repeats for ever and neither call above reaches it, so it needs a stop of
    // its own.
    silentLoop_.stop();
}

void SoundController::playSound(std::string_view soundClass, int loops, std::string_view name, int delay) {
    if (soundStoped_ || !PlayerPort::get().isSound()) {
        return;
    }
    const std::int64_t now = DeviceTime::runMilliseconds();
    std::int64_t& lastTime = lastTimes_[std::string(name.empty() ? soundClass : name)];
    // A dropped play leaves `lastTime` alone, so the window runs from the last play that was let
    // through. With a delay of 50 and calls at 1000, 1030 and 1060, the second is dropped (30 <
    // 50) and the third plays (60).
    if (loops == 1 && now - lastTime < delay) {
        return;
    }
    lastTime = now;
    if (!playSoundNatively(soundClass)) {
        playStored(soundClass, {.times = loops});
    }
}

SoundPtr SoundController::findSound(std::string_view name) {
    Resources* resources = Resources::getInstance();
    const auto file = resources ? resources->getAssetManager().getSound(name) : nullptr;
    if (!file || !port<Audio>()) {
        return nullptr;
    }
    DecodedSound& decoded = decoded_[std::string(name)];
    // The weak pointer tells whether the store still holds the file that was decoded, without
    // keeping its bytes alive. A reloaded file is another object and is decoded anew; a null
    // result is kept too, and is not retried for the same file.
    if (decoded.file.lock() != file) {
        decoded = {file, port<Audio>()->decode(name, *file)};
    }
    return decoded.sound;
}

SoundChannel SoundController::playStored(std::string_view name, Playback playback) {
    if (const SoundPtr sound = findSound(name)) {
        return port<Audio>()->play(sound, std::move(playback));
    }
    log(fmt::format("[No sound] : {}", name));
    // In a run that has loaded no sound at all, this one's absence is no fault of the content.
    if (!decoded_.empty()) {
        runtime().reportMissing("sound", name);
    }
    return {};
}

void SoundController::playLoopSound(std::string_view soundClass) {
    if (PlayerPort::get().isSound() && !soundClass.empty()) {
        // `emplace` leaves an existing entry as it is, so without this stop a second call would
        // start a channel that `stopLoopSound` could not find.
        stopLoopSound(soundClass);
        looped_.emplace(soundClass, playStored(soundClass, {.times = LOOP_REPEATS}));
    }
}

void SoundController::stopLoopSound(std::string_view soundClass) {
    if (const auto loop = looped_.find(soundClass); loop != looped_.end()) {
        loop->second.stop();
        looped_.erase(loop);
    }
}

void SoundController::stopSound() {
    for (const auto& [name, channel] : std::exchange(looped_, {})) {
        channel.stop();
    }
}

void SoundController::playMusic() {
    log("playMusic");
    if (PlayerPort::get().isMusic()) {
        playCurrentMusic(runtime().cosmeticRandom().next() > 0.5 ? MENU_MUSIC : INGAME_MUSIC);
    }
}

void SoundController::playCurrentMusic(std::string_view soundClass) {
    // A track that is missing or cannot be decoded leaves the one that plays alone.
    if (!PlayerPort::get().isMusic() || !findSound(soundClass)) {
        return;
    }
    stopMusic();
    musicVolume_ = 0;
    music_ = playStored(soundClass, {.volume = 0, .onComplete = [this] { playMusic(); }});
    fadeMusic(1, MUSIC_FADE_IN);
}

void SoundController::stopMusic() {
    music_.stop();
}

void SoundController::muteMusic() {
    fadeMusic(MUTED_VOLUME, MUTE_FADE);
}

void SoundController::unmuteMusic() {
    fadeMusic(1, MUTE_FADE);
}

void SoundController::fadeMusic(double volume, double seconds) {
    if (PlayerPort::get().isMusic()) {
        // Clearing first leaves one tween in charge of the volume. The new one starts at the level
        // reached: muting at 0.6 during the fade-in goes from 0.6 to 0.3, without a jump.
        fade_.clear();
        tweenValue(fade_, musicVolume_, volume, seconds, [this](double value) {
            musicVolume_ = value;
            music_.setVolume(value);
        });
    }
}

void SoundController::playMutedSound() {
    if (BUILD_ANDROID() && Settings::get().IS_MUTED_SOUND && !silentLoop_.isPlaying()) {
        silentLoop_ = playStored(INGAME_MUSIC, {.times = Playback::FOREVER, .volume = 0});
    }
}

bool SoundController::isNativeAvailable() const {
    return Settings::get().NATIVE_SOUND && NativeSoundPort::get().isSupported();
}

void SoundController::loadAllSounds() {
    if (!isNativeAvailable()) {
        return;
    }
    const Folder& application = runtime().applicationFolder();
    for (const ResourceEntry& entry : ResourcesList::nativeSounds()) {
        if (const std::string file = "swf/" + entry.url; application.exists(file)) {
            nativeSounds_[Utils::getFileName(file)] = NativeSoundPort::get().loadEffect(*application.pathOf(file));
        }
    }
}

bool SoundController::playSoundNatively(std::string_view soundClass) {
    const auto effect = nativeSounds_.find(soundClass);
    if (effect == nativeSounds_.end() || !isNativeAvailable()) {
        return false;
    }
    NativeSoundPort::get().playEffect(effect->second);
    return true;
}

void SoundController::onDeactivate() {
    // Cancels an `onActivate` still waiting out its delay, which would otherwise bring the sound
    // back while the game is away.
    activation_.clear();
    soundStoped_ = true;
    stopMusic();
    stopSound();
    setGlobalVolume(0);
    try {
        NativeSoundPort::get().stopAll();
    } catch (const std::exception&) {
        logE("Error onDeactivate in SoundManager");
    }
}

void SoundController::onActivate() {
    activation_.clear();
    activation_.delayedCall(ACTIVATION_DELAY, [this] {
        playMusic();
        setGlobalVolume(1);
        soundStoped_ = false;
    });
}

} // namespace rollgrave::core

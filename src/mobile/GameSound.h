#pragma once

#include "core/Game.h"
#include "core/sound/SoundController.h"

namespace rollgrave::mobile {

/// Switches all of the game's sound, once there is any.
inline void setGameSound(bool on) {
    if (core::Game::hasSoundController()) {
        core::SoundController& sound = core::Game::getSoundController();
        on ? sound.onActivate() : sound.onDeactivate();
    }
}

} // namespace rollgrave::mobile

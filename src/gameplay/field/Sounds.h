#pragma once

#include "core/Game.h"
#include "core/sound/SoundController.h"

namespace rollgrave::gameplay {

/// Short for the game's sound controller.
inline core::SoundController& sounds() {
    return core::Game::getSoundController();
}

} // namespace rollgrave::gameplay

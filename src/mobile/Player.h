#pragma once

#include "core/Game.h"
#include "model/user/UserData.h"
#include "social/Social.h"

namespace rollgrave::mobile {

/// Null until the player's data has arrived.
inline model::UserData* currentUser() {
    return core::Game::services().user.get();
}

inline bool isTester() {
    return currentUser() && currentUser()->isTester();
}

/// Whether the game has loaded and knows its player.
inline bool isGameEntered() {
    return core::Game::isLoaded() && social::Social::adapter() && currentUser();
}

} // namespace rollgrave::mobile

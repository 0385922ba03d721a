#pragma once

#include "core/Game.h"
#include "model/tables/economy/Adverts.h"
#include "model/user/UserData.h"

/// Whether it makes sense to offer the player what an advert pays for.
namespace rollgrave::gameplay {

inline bool isAdvertReady(const model::UserAdType& kind) {
    return core::Game::getUser().getAds().isAdAvailable(kind);
}

/// By watching the advert, or by paying instead.
inline bool canClaimReward(const model::UserAdType& kind) {
    return isAdvertReady(kind) || (kind.getAdvert() && kind.getAdvert()->getPrice());
}

} // namespace rollgrave::gameplay

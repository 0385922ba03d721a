#pragma once

#include "core/Game.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/level/GameStats.h"
#include "model/user/UserData.h"

namespace rollgrave::gui {

/// Shows the interstitial in a second if the play still allows one then, whatever has become of the window that asked.
inline void scheduleInterstitial(const model::UserAdType& kind, gameplay::GameStatsPtr stats) {
    constexpr double DELAY = 1;
    runtime().gameClock().delayedCall(DELAY, [&kind, stats = std::move(stats)] {
        if (stats->isInterstitialAvailable()) {
            core::Game::getUser().getAds().showAd(kind);
        }
    });
}

} // namespace rollgrave::gui

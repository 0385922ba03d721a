#pragma once

#include "engine/runtime/Promise.h"
#include "gameplay/level/GameStats.h"

/// The windows that the screens and the HUD open by themselves, besides those that they reach through the model.
namespace rollgrave::gui::ScreenWindows {

/// `accepted` is fulfilled when the window has closed.
void showConsent(const Deferred& accepted);
/// Calls `onStart` only when the player starts the level.
void showLevelStart(const gameplay::GameStatsPtr& stats, const Callback& onStart);
/// The card that explains the game's goal after the first win.
void showGoalTutor();
/// `picture` is a resource path.
void showTutorCard(const std::string& titleKey, const std::string& textKey, const std::string& picture);
void showBallsShop();
void showTickets();

} // namespace rollgrave::gui::ScreenWindows

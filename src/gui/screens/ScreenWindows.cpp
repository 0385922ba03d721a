#include "gui/screens/ScreenWindows.h"

namespace rollgrave::gui::ScreenWindows {

void showConsent(const Deferred& accepted) {
    accepted.resolve(true);
}

void showLevelStart(const gameplay::GameStatsPtr&, const Callback& onStart) {
    onStart();
}

void showGoalTutor() {}

void showTutorCard(const std::string&, const std::string&, const std::string&) {}

void showBallsShop() {}

void showTickets() {}

} // namespace rollgrave::gui::ScreenWindows

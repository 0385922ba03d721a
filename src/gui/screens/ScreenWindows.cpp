/*
 * Opens windows by forwarding to their static factories, so that callers need not include the
 * window classes; whatever a factory returns is dropped.
 */
#include "gui/screens/ScreenWindows.h"

#include "gui/windows/balls/BallsShopWindow.h"
#include "gui/windows/buy/TicketsBuyWindow.h"
#include "gui/windows/common/GDPRWindow.h"
#include "gui/windows/level/GameEnterWindow.h"
#include "gui/windows/tutorial/TutorWindow.h"

namespace rollgrave::gui::ScreenWindows {

void showConsent(const Deferred& accepted) {
    GDPRWindow::of(accepted);
}

void showLevelStart(const gameplay::GameStatsPtr& stats, const Callback& onStart) {
    GameEnterWindow::of(stats, onStart);
}

void showGoalTutor() {
    TutorWindow::ofGamePlay();
}

// The fields are named because the window takes the text before the title, the reverse of the
// order here.
void showTutorCard(const std::string& titleKey, const std::string& textKey, const std::string& picture) {
    TutorWindow::of({.text = textKey, .title = titleKey, .img = picture});
}

void showBallsShop() {
    BallsShopWindow::of();
}

void showTickets() {
    TicketsBuyWindow::of();
}

} // namespace rollgrave::gui::ScreenWindows

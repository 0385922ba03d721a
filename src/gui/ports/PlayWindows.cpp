#include "gui/ports/PlayWindows.h"

#include "gui/screens/ScreenWindows.h"

namespace rollgrave::gui {

using gameplay::GameStatsPtr;

void PlayWindows::showRibbon(const GameStatsPtr&, Callback onClose) {
    onClose();
}

void PlayWindows::showAbilityRoulette(gameplay::GameContainer&, std::function<void(const model::Ability*)> onChoice) {
    onChoice(nullptr);
}

void PlayWindows::showTutorCard(const gameplay::TutorStep&, Callback onClose) {
    if (onClose) {
        onClose();
    }
}

void PlayWindows::showFirstTutorCard(Callback onClose) {
    onClose();
}

void PlayWindows::showExit(ExitChoices choices) {
    choices.onYes();
}

void PlayWindows::showBallsShop() {
    ScreenWindows::showBallsShop();
}

void PlayWindows::showPrizeWheel(const model::UserAdType&, Callback) {}

void PlayWindows::showLose(const GameStatsPtr&, std::function<void(const model::Item*)>, Callback onGiveUp) {
    onGiveUp();
}

void PlayWindows::showWin(WinKind, const GameStatsPtr&, Callback onClose) {
    onClose();
}

void PlayWindows::showKeyChests() {}

} // namespace rollgrave::gui

/*
 * Opens the windows a play needs and fits the play's callbacks to the form each window expects.
 * Control comes back to the play through those callbacks, for example when a card is closed or a
 * prize is won. Nothing is stored here, so a callback lives on only in the window or promise that
 * receives it.
 */
#include "gui/ports/PlayWindows.h"

#include "gui/windows/balls/BallsShopWindow.h"
#include "gui/windows/chests/KeyMaraphoneWindow.h"
#include "gui/windows/level/ChooseAbilityWindow.h"
#include "gui/windows/level/GameExitWindow.h"
#include "gui/windows/level/RibbonCommon.h"
#include "gui/windows/lose/GameLoseWindowOffer.h"
#include "gui/windows/rewards/WheelWindow.h"
#include "gui/windows/tutorial/TutorFirstWindow.h"
#include "gui/windows/tutorial/TutorWindow.h"
#include "gui/windows/win/GameWinBonusWindow.h"
#include "gui/windows/win/GameWinBossWindow.h"
#include "gui/windows/win/GameWinOfferWindow.h"
#include "gui/windows/win/GameWinWindow.h"

namespace rollgrave::gui {

using gameplay::GameStatsPtr;

bool PlayWindows::hasRibbon(const GameStatsPtr& stats) const {
    return RibbonCommon::announces(*stats);
}

// The ribbon reports its end through a deferred instead of a plain callback. `onClose` is attached
// to the promise before the ribbon receives the deferred, so it is in place whenever the ribbon
// resolves it.
void PlayWindows::showRibbon(const GameStatsPtr& stats, Callback onClose) {
    const Deferred closed;
    closed.promise().then(std::move(onClose));
    RibbonCommon::of(closed, stats);
}

void PlayWindows::showAbilityRoulette(gameplay::GameContainer& field,
                                      std::function<void(const model::Ability*)> onChoice) {
    ChooseAbilityWindow::of(field, std::move(onChoice));
}

void PlayWindows::showTutorCard(const gameplay::TutorStep& step, Callback onClose) {
    TutorWindow::of(step, std::move(onClose));
}

void PlayWindows::showFirstTutorCard(Callback onClose) {
    TutorFirstWindow::of(std::move(onClose));
}

// The window takes the "no" action before the "yes" action; swapping the two would turn a refusal
// into an exit.
void PlayWindows::showExit(ExitChoices choices) {
    GameExitWindow::of(choices.title, choices.text, choices.onNo, choices.onYes, choices.onReplay);
}

void PlayWindows::showBallsShop() {
    BallsShopWindow::of();
}

// The wheel reports which item was won, but the play needs only the moment, so the lambda drops
// the item.
void PlayWindows::showPrizeWheel(const model::UserAdType& kind, Callback onPrize) {
    WheelWindow::of(kind, [onPrize = std::move(onPrize)](const model::ItemCount&) { onPrize(); });
}

void PlayWindows::showLose(const GameStatsPtr& stats, LoseChoices choices) {
    GameLoseWindowOffer::of(stats, std::move(choices));
}

// There is no default case: a kind added to `WinKind` needs its own case here, or no window opens
// and `onClose` is not handed on.
void PlayWindows::showWin(WinKind kind, const GameStatsPtr& stats, Callback onClose) {
    switch (kind) {
    case WinKind::Common: GameWinWindow::of(stats, std::move(onClose)); break;
    case WinKind::Bonus: GameWinBonusWindow::of(stats, std::move(onClose)); break;
    case WinKind::Boss: GameWinBossWindow::of(stats, std::move(onClose)); break;
    case WinKind::Offer: GameWinOfferWindow::of(stats, std::move(onClose)); break;
    }
}

void PlayWindows::showKeyChests() {
    KeyMaraphoneWindow::of();
}

} // namespace rollgrave::gui

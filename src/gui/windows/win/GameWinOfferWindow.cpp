/*
 * Shows the tickets of a won offer level and the offer's track at the player's step. `fill` builds
 * the track, and `onRealStartShow` makes it grow into view. The stats must carry an offer.
 */
#include "gui/windows/win/GameWinOfferWindow.h"

#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "gui/windows/shared/Figures.h"
#include "model/user/offers/UserOfferLT.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr double TRACK_SCALE = 0.85;
constexpr double TRACK_GROW_SECONDS = 0.5;

} // namespace

std::shared_ptr<GameWinOfferWindow> GameWinOfferWindow::of(gameplay::GameStatsPtr stats, Callback onClose) {
    return shown(create<GameWinOfferWindow>(std::move(stats), std::move(onClose)));
}

void GameWinOfferWindow::fill() {
    fillFrame(core::tr("win_title"), "continue");
    content().setText("money", stats()->getTicketsRemoved());
    lightSkulls();

    const model::UserOfferLT& offer = *stats()->getUserOffer();
    const model::UserOfferLevelLT* level = offer.getCurrentLevel();
    // The step is one less than the current level's id: id 3 gives "st_2". With no current level
    // it is "st_0".
    const std::string step = fmt::format("st_{}", level ? level->getId() - 1 : 0);
    track_ = &addFigure(content().clip("anim"), "area_" + offer.artSuffix(), 0, {step});
    // It waits for the show; a content made again after a turn of the device shows it at once.
    if (isShown()) {
        track_->setScale(TRACK_SCALE);
    } else {
        track_->setVisible(false);
    }
}

void GameWinOfferWindow::onRealStartShow() {
    WinWindow::onRealStartShow();
    track_->setVisible(true);
    // The track starts from the scale 0 given in `fill`. The tween is bound to the content's scope
    // because `track_` points into that content.
    tween(content().scope(), *track_, TRACK_GROW_SECONDS).scale(TRACK_SCALE).ease(Ease::BackOut);
}

} // namespace rollgrave::gui

/*
 * Puts the offer's description, picture and play button on top of the base's name and countdown.
 * The window stays up after the tap: it closes when the offer calls back from enter().
 */
#include "gui/windows/offers/OfferLTEnterWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "model/controllers/OffersController.h"

namespace rollgrave::gui {
namespace {

constexpr double ENTRY_PICTURE_SCALE = 3;

} // namespace

std::shared_ptr<OfferLTEnterWindow> OfferLTEnterWindow::of(const std::shared_ptr<model::UserOfferLT>& offer) {
    return shown(create<OfferLTEnterWindow>(offer));
}

void OfferLTEnterWindow::fill() {
    TimedOfferWindow::fill();
    content().setText("desc", levelsOffer_->getEnterDescription());
    content().setText("time_label", core::tr("time_left_2"));
    content().clip("anim").addChild(levelsOffer_->getEnterClip(ENTRY_PICTURE_SCALE));
    content().setText("btn_play.text", core::tr("play"));
    content().clip("btn_play").onClick([this] { levelsOffer_->enter(guarded(&OfferLTEnterWindow::onEntered)); });
}

// Hides this window first, then passes the offer to the controller's icon handler, so entering
// goes on by the same route as an icon click.
void OfferLTEnterWindow::onEntered() {
    hide();
    core::Game::getOffersController().onIconClick(levelsOffer_);
}

} // namespace rollgrave::gui

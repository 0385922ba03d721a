/*
 * Draws an offer's icon and runs its countdown. `update` replaces the picture and calls `onTimer`,
 * which sets the lock filter and then either writes the time through `showTime` or, at zero,
 * removes the offer and announces it.
 */
#include "gui/hud/OfferIcon.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "model/user/UserData.h"
#include "toolkit/clips/ButtonClip.h"
#include "toolkit/text/TextEmbeding.h"
#include "toolkit/text/TextFormating.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

constexpr double OFFER_PICTURE_SCALE = 1.3;

} // namespace

void OfferIcon::init() {
    setButtonMode(true);
    setOnOverCallback([this] { setFilter(toolkit::ButtonClipOver::HOVER_FILTER()); });
    setOnOutCallback([this] { removeFilter(); });
    update();
}

void OfferIcon::update() {
    toolkit::SpriteUtils::removeFromParent(picture_);
    picture_ = addChild(offer_->getIcon());
    picture_->setScale(OFFER_PICTURE_SCALE);
    if (auto* time = picture_->find<toolkit::ClipText>("time")) {
        time->setTouchable(false);
        time->setAutoScale(true);
    }
    // Sets the filter and the text at once, so that a new picture does not wait for the next tick.
    onTimer();
}

void OfferIcon::onTimer() {
    if (offer_->isAvailableByLevel()) {
        picture_->removeFilter();
    } else {
        picture_->setFilter(toolkit::ButtonClipOver::LOCK_FILTER());
    }
    if (const int secondsLeft = offer_->getTimeLeft(); secondsLeft > 0) {
        showTime(secondsLeft);
    } else {
        core::Game::getUser().getOffers().removeOffer(offer_);
        // Keep this last: the offers panel answers the event by making its icons anew, which may
        // release this one.
        core::Game::getInstance().dispatchEvent(core::UserDataEvent(core::UserDataEvent::UPDATE_OFFERS, offer_));
    }
}

void OfferIcon::showTime(int secondsLeft) const {
    std::string text;
    // An offer locked by level shows the level it starts at instead of its time, although its time
    // still runs out.
    if (!offer_->isAvailableByLevel()) {
        text = core::tr("level", offer_->getType().getStartLevel());
        if (auto* alarm = picture_->find<DisplayObject>("alarm")) {
            alarm->setVisible(false);
        }
    } else if (secondsLeft != model::IOfferIconTimerData::NO_COUNTDOWN) {
        text = toolkit::TextFormating::getNumericTime(secondsLeft);
    }
    toolkit::TextEmbeding::common(picture_->find<toolkit::ClipText>("time"), text);
}

} // namespace rollgrave::gui

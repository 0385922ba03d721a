/*
 * Wires a window's buttons to rewarded adverts and to paying their price instead. Both ways end in
 * the same result handler, which calls the offer's onGranted or onRefused. The buttons' callbacks
 * keep copies of the offer, so the caller's may be temporary, but its kind is a reference and must
 * outlive the buttons.
 */
#include "gui/windows/shared/AdvertButtons.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "model/tables/economy/Adverts.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gui::AdvertButtons {
namespace {

constexpr double CINEMA_SCALE = 0.85;
constexpr double CINEMA_DELAY = 0.5;
constexpr double FAVOURED_GROWTH = 1.1;
constexpr double HELD_BACK_FADE_SECONDS = 0.5;

model::UserAds& userAds() {
    return core::Game::getUser().getAds();
}

// Takes just the two callbacks out of the offer, so the handler does not depend on the offer's
// life while an answer is awaited.
model::UserAds::ResultCallback resultHandler(const AdvertOffer& offer) {
    return [onGranted = offer.onGranted, onRefused = offer.onRefused](bool granted, const Value& answer) {
        if (granted) {
            model::notify(onGranted, answer);
        } else {
            model::notify(onRefused);
        }
    };
}

// Needs the buy button's visibility to be settled already. For a paying player the heights are
// swapped: with the advert at 100 and the purchase at 200, the purchase moves to 100. The growth
// multiplies the present scale, so a second call on the same buttons would give 1.21 instead of
// 1.1.
void favourForPlayer(DisplayObject& advert, DisplayObject& buy) {
    const bool favourBuying = buy.visible() && core::Game::getUser().getPayingData().isPaying();
    if (favourBuying) {
        const double upper = advert.y();
        advert.setY(buy.y());
        buy.setY(upper);
    }
    DisplayObject& favoured = favourBuying ? buy : advert;
    favoured.setScale(favoured.scale() * FAVOURED_GROWTH);
}

} // namespace

toolkit::ClipAnim& addCinema(toolkit::Clip& button, double y) {
    const toolkit::ClipAnimPtr made = toolkit::makeAnimNoCache("cinema", CINEMA_SCALE, "open");
    toolkit::ClipAnim& cinema = *made;
    cinema.setY(y);
    cinema.setVisible(false);
    cinema.setTouchable(false);
    // The wait starts on reaching the stage, not on creation, and belongs to the reels' own scope,
    // so it cannot outlast the object that it refers to.
    cinema.scope().listenOnce(cinema, DisplayObject::ADDED_TO_STAGE, [&cinema] {
        cinema.scope().delayedCall(CINEMA_DELAY, [&cinema] {
            cinema.setVisible(true);
            cinema.playSequence({"open", "idle"});
        });
    });
    button.addChildAt(made, 0);
    return cinema;
}

Callback watch(const AdvertOffer& offer, toolkit::Clip& anchor) {
    return [offer, &anchor] {
        userAds().showAd(offer.kind, resultHandler(offer), offer.needReadAmf, offer.otherData,
                         offer.noticeAtButton ? &anchor : nullptr);
    };
}

AdButton& offerAdvert(toolkit::Clip& content, const AdvertOffer& offer) {
    toolkit::Clip& button = content.clip(offer.adButton);
    addCinema(button, offer.cinemaY);
    button.onClick(watch(offer, button));
    // The condition is kept for later checks, so it binds the kind itself and copies isOpen rather
    // than referring to the offer. An empty isOpen sets no further condition.
    return *AdButton::of(content, offer.adButton, offer.kind, [&kind = offer.kind, isOpen = offer.isOpen] {
        return (!isOpen || isOpen()) && canOffer(kind);
    });
}

AdButton& offerAdvertOrPrice(toolkit::Clip& content, const AdvertOffer& offer, std::string_view textKey) {
    toolkit::Clip& advert = content.clip(offer.adButton);
    toolkit::Clip& buy = content.clip("btn_buy");
    advert.setText("text", core::tr(textKey));

    // An advert may have no row, and a row no price; either hides the purchase, and the price is
    // read only past that check.
    const model::Advert* row = offer.kind.getAdvert();
    buy.setVisible(row && row->getPrice());
    if (buy.visible()) {
        buy.setText("text", core::tr(textKey, row->getPrice()->getCount()));
        buy.onClick([offer] { userAds().buyAd(offer.kind, resultHandler(offer), offer.needReadAmf); });
    }
    favourForPlayer(advert, buy);
    return offerAdvert(content, offer);
}

void holdBack(DisplayObject& button) {
    button.setAlpha(0);
    // With a configured wait of 3 s the button is fully visible after 3.5 s.
    tween(button, HELD_BACK_FADE_SECONDS).alpha(1).delay(core::Settings::get().SHOW_CONTINUE_BUTTON_TIME);
}

bool canOffer(const model::UserAdType& kind) {
    return userAds().needShowRewardButton(kind);
}

} // namespace rollgrave::gui::AdvertButtons

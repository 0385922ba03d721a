#pragma once

#include "gui/widgets/AdButton.h"
#include "model/user/ads/UserAdType.h"
#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gui {

/// A reward that is had by watching an advert or, where the advert's row has a price, by paying that.
struct AdvertOffer {
    const model::UserAdType& kind;
    /// Once the server has confirmed either way. It may run after the window has gone, so guard it.
    std::function<void(const Value& answer)> onGranted;

    std::string_view adButton = "btn_ad";
    /// A further condition for the advert button to show; the advert must be available in any case.
    std::function<bool()> isOpen;
    /// Where the film reels stand in the advert button.
    double cinemaY = 0;
    /// Whether the note that no advert is available floats up from the button.
    bool noticeAtButton = true;

    /// Without it the caller applies the answer to the player.
    bool needReadAmf = true;
    /// Sent along with a watched advert.
    Value otherData;
    /// The price could not be paid, or the server said no. An abandoned advert never reports.
    Callback onRefused;
};

/// The buttons with which windows offer rewarded adverts. For use in `fill`:
///
///     AdvertButtons::offerAdvertOrPrice(content(), {.kind = UserAdType::TANK_PRIZE, .onGranted = guarded(&X::open)},
///                                       "ball_unlock_for");
namespace AdvertButtons {

/// Puts the film reels behind a button's other children. They rise 0.5 s after the button has come onto the stage.
toolkit::ClipAnim& addCinema(toolkit::Clip& button, double y = 0);

/// The tap that shows the advert, for `anchor` or its parent. The note that none is available floats up from `anchor`.
Callback watch(const AdvertOffer& offer, toolkit::Clip& anchor);

/// Gives the advert button its reels and its tap, and wraps it in an `AdButton`. Its text is the caller's.
AdButton& offerAdvert(toolkit::Clip& content, const AdvertOffer& offer);

/// The same with "btn_buy" beside it, which is hidden when the advert has no price. Both read `textKey`, the second
/// with the price. The one that the player is likelier to want is the larger, in the advert button's place.
AdButton& offerAdvertOrPrice(toolkit::Clip& content, const AdvertOffer& offer, std::string_view textKey);

/// Makes the button that passes an advert by transparent, and fades it in after the configured wait. It takes taps
/// all the while.
void holdBack(DisplayObject& button);

/// Whether the advert can be watched now.
bool canOffer(const model::UserAdType& kind);

} // namespace AdvertButtons
} // namespace rollgrave::gui

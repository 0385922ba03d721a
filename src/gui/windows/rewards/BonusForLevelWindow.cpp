/*
 * Shows a closed prize box with two ways to open it, an advert or a price, both ending in
 * onTaken(). The continue button is held back while an advert can be offered.
 */
#include "gui/windows/rewards/BonusForLevelWindow.h"

#include "core/text/Localization.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Goods.h"

namespace rollgrave::gui {

void BonusForLevelWindow::fill() {
    content().setText("title", core::tr("tank_reward_title"));
    hideOnTap("btn_ok", "continue");

    box_ = content().clip("anim").addChild(create<PrizeBox>(prize_.getColor(), firstItemOf(prize_.getDrop())));

    const AdvertOffer offer{.kind = model::UserAdType::TANK_PRIZE,
                            .onGranted = scope().guard([this] { onTaken(); }),
                            .isOpen = [this] { return !taken_; }};
    AdvertButtons::offerAdvertOrPrice(content(), offer, "ball_unlock_for");
    // Only onTaken() sets the flag, so it is true here only when fill() runs again. The new box
    // and buttons must then be brought to the taken state.
    if (taken_) {
        onTaken();
    } else if (AdvertButtons::canOffer(offer.kind)) {
        AdvertButtons::holdBack(content().part("btn_ok"));
    }
}

void BonusForLevelWindow::onTaken() {
    taken_ = true;
    box_->open();
    content().part("btn_buy").setVisible(false);
    content().part("btn_ad").setVisible(false);
}

} // namespace rollgrave::gui

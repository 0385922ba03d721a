#include "gui/windows/rewards/BonusForLevelWindow.h"

#include "core/text/Localization.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/SalesSlot.h"

namespace rollgrave::gui {

void BonusForLevelWindow::fill() {
    content().setText("title", core::tr("tank_reward_title"));
    content().setText("btn_ok.text", core::tr("continue"));
    content().clip("btn_ok").onClick(hider());

    const model::ItemList items = itemsOf(prize_.getDrop());
    box_ = content().clip("anim").addChild(
        create<PrizeBox>(prize_.getColor(), items.empty() ? std::nullopt : std::optional(items.front())));

    const AdvertOffer offer{.kind = model::UserAdType::TANK_PRIZE,
                            .onGranted = scope().guard([this] { onTaken(); }),
                            .isOpen = [this] { return !taken_; }};
    AdvertButtons::offerAdvertOrPrice(content(), offer, "ball_unlock_for");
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

/*
 * Shows one reward with a choice between declining and watching an advert that doubles it. When
 * the advert is granted, onDoubled() updates the count, sends the reward to the drop container and
 * closes the window. Declining only hides it and drops nothing from here.
 */
#include "gui/windows/rewards/RewardInfoWithDoubleWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/drops/DropContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Goods.h"

namespace rollgrave::gui {
namespace {

constexpr double DOUBLED_ICON_SCALE = 4;

} // namespace

std::shared_ptr<RewardInfoWithDoubleWindow> RewardInfoWithDoubleWindow::of(std::string title, model::ItemCount reward,
                                                                           const model::UserAdType* ad) {
    return shown(create<RewardInfoWithDoubleWindow>(std::move(title), reward, ad), {.sound = false});
}

void RewardInfoWithDoubleWindow::fill() {
    content().setText("title", title_);
    content().setText("desc", reward_.getItem()->getName());
    content().setText("count", timesText(reward_.getCount()));
    content().clip("icon").addChild(reward_.getItem()->getIcon(DOUBLED_ICON_SCALE));
    hideOnTap("btn_no", "no_thanks");
    if (!ad_) {
        content().part("btn_ad").setVisible(false);
        // Returns before holdBack(), so that without an advert the closing button is not delayed.
        return;
    }
    content().setText("btn_ad.text", core::tr("double_reward"));
    AdvertButtons::offerAdvert(content(), {.kind = *ad_, .onGranted = scope().guard([this] { onDoubled(); })});
    AdvertButtons::holdBack(content().part("btn_no"));
}

void RewardInfoWithDoubleWindow::onDoubled() {
    // A reward of 5 becomes 10, and the container below is given the full 10, not just the extra
    // 5.
    reward_.setCount(2 * reward_.getCount());
    content().setText("count", timesText(reward_.getCount()));
    content().part("btn_ad").setVisible(false);
    core::Game::getMainContainer().getDropContainer()->dropItem(reward_);
    hide();
}

} // namespace rollgrave::gui

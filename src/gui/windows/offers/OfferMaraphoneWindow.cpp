/*
 * Draws a tile for each day of the offer, marks today's, and adds an advert button for extra
 * money. The reward is presented on closing, not on a particular button: realHide() calls
 * presentReward() and then tells the offer through onReward(). The offer holds all the progress,
 * so the window keeps no state of its own.
 */
#include "gui/windows/offers/OfferMaraphoneWindow.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/text/Localization.h"
#include "gui/drops/DropContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/rewards/RewardInfoWithDoubleWindow.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "model/tables/items/Item.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr double DAY_ICON_SCALE = 2;
constexpr double LAST_DAY_CHEST_SCALE = 0.8;
constexpr double FUTURE_DAY_ALPHA = 0.5;

} // namespace

std::shared_ptr<OfferMaraphoneWindow> OfferMaraphoneWindow::of(std::shared_ptr<model::UserOfferMaraphone> offer,
                                                               bool queue) {
    return shown(create<OfferMaraphoneWindow>(std::move(offer)), {.inQueue = queue});
}

void OfferMaraphoneWindow::fill() {
    content().setText("title", offer_->getName());
    content().setText("desc", offer_->getDescription());
    for (int day = 1; day <= offer_->getMaxDay(); ++day) {
        fillDay(content().clip(fmt::format("day_{}", day)), day);
    }
    hideOnTap("btn_ok", "get_it");
    // Hidden before the first day has begun and once the reward has been marked as presented.
    content().part("btn_ok").setVisible(offer_->getCurDay() > 0 && !offer_->isRewarded());
    fillAdvertButton();
}

// Days count from 1 and the list from 0, so day 1 reads rewards[0]. Day 0, or a day past the end
// of the list, gives null instead of reading out of range.
const model::Drop* OfferMaraphoneWindow::rewardOf(int day) const {
    const auto& rewards = offer_->getRewards();
    return day >= 1 && day <= std::ssize(rewards) ? rewards[day - 1] : nullptr;
}

// Just one of the three backings shows. With today at 3, day 2 is green, day 3 orange and day 4
// grey, locked and half transparent.
void OfferMaraphoneWindow::fillDay(toolkit::Clip& tile, int day) const {
    const int today = offer_->getCurDay();
    tile.setText("title", core::tr("day", day));
    tile.part("green").setVisible(day < today);
    tile.part("orange").setVisible(day == today);
    tile.part("grey").setVisible(day > today);
    // Looked up with find() because a tile may have no lock.
    if (toolkit::Clip* lock = tile.find("lock")) {
        lock->setVisible(day > today);
    }

    const std::optional<model::ItemCount> reward = firstItemOf(rewardOf(day));
    if (!reward) {
        return;
    }
    tile.setText("count", timesText(reward->getCount()));
    toolkit::Clip& icon = tile.clip("icon");
    icon.setAlpha(day > today ? FUTURE_DAY_ALPHA : 1);
    if (day == offer_->getMaxDay()) {
        addFigure(icon, "chest", LAST_DAY_CHEST_SCALE, {"close"});
    } else {
        icon.addChild(reward->getItem()->getIcon(DAY_ICON_SCALE, day <= today));
    }
}

// The button needs both a configured advert reward and a day that has begun.
void OfferMaraphoneWindow::fillAdvertButton() {
    const std::optional<model::ItemCount> reward = advertReward(model::UserAdType::MARAPHONE_MONEY);
    if (!reward || offer_->getCurDay() <= 0) {
        content().part("btn_ad").setVisible(false);
        return;
    }
    content().setText("btn_ad.text", timesText(reward->getCount()));
    // The reward is captured by value, since the notice is shown after this function has returned.
    const auto showNotice = [reward](const Value&) { PayInfoWindowRotated::ofAdvertMoney(*reward); };
    AdvertButtons::offerAdvert(content(), {.kind = model::UserAdType::MARAPHONE_MONEY,
                                           .onGranted = showNotice,
                                           .isOpen = [offer = offer_] { return !offer->wasAd(); }});
}

void OfferMaraphoneWindow::realHide(bool sound) {
    CommonWindowRotatable::realHide(sound);
    // An offer already marked is not presented twice. onReward() is called even when
    // presentReward() finds nothing to show, so an empty day is marked too.
    if (!offer_->isRewarded()) {
        presentReward();
        offer_->onReward();
    }
}

void OfferMaraphoneWindow::presentReward() const {
    const model::Drop* drop = rewardOf(offer_->getRewardDay());
    const model::ItemList items = itemsOf(drop);
    if (items.empty()) {
        return;
    }
    // The last day sends its whole drop to the container and lists every item of it. Other days
    // show the first item alone, with an advert to double it. Both ways rely on the check above
    // that the list is not empty.
    if (offer_->getCurDay() == offer_->getMaxDay()) {
        core::Game::getMainContainer().getDropContainer()->drop(drop);
        PayInfoWindowRotated::ofLoot("chest", items);
    } else {
        RewardInfoWithDoubleWindow::of(core::tr("you_got"), items.front(), &model::UserAdType::DOUBLE_MARAPHONE_REWARD);
    }
}

} // namespace rollgrave::gui

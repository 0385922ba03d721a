/*
 * Fills three slots with ways to buy one item. `getOptions` lists the ways, and each slot then
 * takes one of two paths: a shop position is paid with money, and its purchase hides the window
 * and calls `onBought`, while a bank position goes to the store through `buyFromStore`. Subclasses
 * change the list, the shop icons and the price's place without touching this flow.
 */
#include "gui/windows/buy/ItemBuyWindow.h"

#include "core/Game.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/Purchases.h"
#include "model/tables/items/Item.h"
#include "model/user/UserData.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr std::size_t OPTION_SLOTS = 3;
constexpr double NETWORK_MONEY_SCALE = 2;
/// A price without an icon takes the icon's room too.
constexpr double PRICE_ICON_WIDTH = 100;

} // namespace

std::optional<core::ServerLogsParams> ItemBuyWindow::getLogParams() const {
    return core::ServerLogsParams::ofWindow(*this).addItem(item_.getId());
}

void ItemBuyWindow::fill() {
    std::vector<model::BoostPrice> options = getOptions();
    // Cuts a longer list to three and pads a shorter one with empty options, whose slots are
    // hidden below.
    options.resize(OPTION_SLOTS);
    for (std::size_t i = 0; i < OPTION_SLOTS; ++i) {
        toolkit::Clip& slot = content().clip(fmt::format("item_{}", i));
        // An option that carries both kinds is sold as the shop position.
        if (const model::ShopItemPtr& position = options[i].shopItem) {
            fillShopSlot(slot, position);
            drawShopIcon(slot.clip("icon"), *position, i);
        } else if (options[i].bankItem) {
            fillBankSlot(slot, options[i].bankItem);
        } else {
            slot.setVisible(false);
        }
    }
}

std::vector<model::BoostPrice> ItemBuyWindow::getOptions() const {
    model::UserData& user = core::Game::getUser();
    if (const auto listed = user.getBoostShop().getByItem(&item_)) {
        return listed->getPrices();
    }
    std::vector<model::BoostPrice> options{{.shopItem = item_.getShopItem()}};
    auto positions = user.getBank().getAllByItemId(item_.getId(), false);
    // The smallest packs come first, so they survive the cut to three. With bank counts of 10, 3
    // and 5 the slots show the shop position, 3 and 5. Equal counts keep the bank's order.
    std::ranges::stable_sort(positions, {}, &model::UserBankItem::getCount);
    for (const model::UserBankItemPtr& position : positions) {
        options.push_back({.bankItem = position});
    }
    return options;
}

void ItemBuyWindow::fillShopSlot(toolkit::Clip& slot, const model::ShopItemPtr& position) {
    slot.setText("count", timesText(position->getBuyCount()));
    slot.setText(pricePath(), position->getPrice().getCount());
    // Hiding comes before `onBought`, so what a subclass does there finds the window already on
    // its way out. The position is captured by value because the callback outlives this call.
    slot.onClick(buyFromShop(position, scope().guard([this, position] {
        hide();
        onBought(*position);
    })));
}

void ItemBuyWindow::fillBankSlot(toolkit::Clip& slot, const model::UserBankItemPtr& position) {
    // A position that names no item of its own is drawn with the window's item.
    const model::Item* goods = position->getBuyItem() ? position->getBuyItem() : &item_;
    putIcon(slot.clip("icon"), goods->getIcon(ICON_SCALE, true));
    slot.setText("count", timesText(position->getCount()));

    toolkit::ClipText& price = slot.text("btn_buy.text");
    toolkit::Clip& priceIcon = slot.clip("btn_buy.icon");
    if (model::UserBankItem::needIcon()) {
        putIcon(priceIcon, model::UserBankItem::getNetworkMoneyIcon(NETWORK_MONEY_SCALE));
    } else {
        toolkit::SpriteUtils::removeAllChilds(priceIcon);
        // The width is added to the present one, so a field of 180 becomes 280. That suits a fresh
        // slot; filling the same one twice would widen it twice.
        price.setWidth(price.width() + PRICE_ICON_WIDTH);
    }
    slot.setText("btn_buy.text", position->getLabel());
    slot.onClick(buyFromStore(*this, position));
}

} // namespace rollgrave::gui

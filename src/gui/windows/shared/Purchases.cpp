/*
 * Builds the taps that buy from the store or the shop, and sets up the tickets advert and the
 * purse panels. The purchase callbacks own their position, so they stay usable after the caller
 * has returned.
 */
#include "gui/windows/shared/Purchases.h"

#include "core/Game.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Goods.h"
#include "model/controllers/BankController.h"
#include "model/controllers/GameChecks.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/items/Item.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::gui {

Callback buyFromStore(CommonWindow& window, model::UserBankItemPtr position) {
    // Captures the window's hider rather than the window, and hides before the store takes over.
    return [hide = window.hider(), position = std::move(position)] {
        hide();
        core::Game::getBankController().onBuy(*position);
    };
}

Callback buyFromShop(model::ShopItemPtr position, Callback onBought) {
    const auto onAnswer = [onBought = std::move(onBought)](const Value& answer) {
        // An answer with a truthy "error" ends here without calling onBought.
        if (!answer["error"].truthy()) {
            model::notify(onBought);
        }
    };
    return [position = std::move(position), onAnswer] {
        // Nothing is sent to the server unless the price check passes.
        if (core::Game::getChecks().price(position->getPrice())) {
            model::Queries::itemBuy(*position, 1, model::AMF::readInto(onAnswer));
        }
    };
}

void offerTicketsAdvert(toolkit::Clip& content, std::function<bool()> isOpen) {
    if (const std::optional<model::ItemCount> reward = advertReward(model::UserAdType::GET_TICKETS)) {
        content.setText("btn_ad.text", fmt::format("+{}", reward->getCount()));
        putIcon(content.clip("btn_ad.icon"), reward->getItem()->getIcon(1, true));
    } else {
        // Without a reward there is nothing to promise, so the caller's condition gives way to one
        // that never holds, and the button stays hidden.
        isOpen = [] { return false; };
    }
    // No onGranted is given: needReadAmf keeps its default of true, so the caller has no answer to
    // apply.
    AdvertButtons::offerAdvert(content, {.kind = model::UserAdType::GET_TICKETS, .isOpen = std::move(isOpen)});
}

void disarmPurse(toolkit::Clip& panel) {
    panel.part("btn_plus").setVisible(false);
    panel.onClick(nullptr);
}

} // namespace rollgrave::gui

/*
 * Compares what the current user holds with what is asked, and some shortfalls open a window as a
 * side effect. Both enaughItem and money pass sums of money on to money2, which opens the bank
 * when the balance is too small, so calling them is more than a query.
 */
#include "model/controllers/GameChecks.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/log/Log.h"
#include "model/controllers/BankController.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

bool GameChecks::energy(int need, const Callback& onEnough) const {
    if (core::Game::getUser().getEnergy() < need) {
        Windows::get().showEnergy();
        return false;
    }
    notify(onEnough);
    return true;
}

bool GameChecks::enaughItem(const std::optional<ItemCount>& price, int count) const {
    if (!price) {
        return true;
    }
    // Widened before multiplying: a price of 50000 taken 50000 times gives 2500000000, which a
    // 32-bit int cannot hold.
    const std::int64_t need = std::int64_t{price->getCount()} * count;
    // A shortage of an item that is not base returns false without opening a window.
    return price->getItem()->isBase() ? money2(need)
                                      : core::Game::getUser().getItems().getCount(price->getItem()) >= need;
}

bool GameChecks::price(const ItemCount& price, bool showInfoWindow) const {
    if (price.isEnauth()) {
        return true;
    }
    if (showInfoWindow && price.getItem()->isBase()) {
        core::Game::getBankController().showBank();
    } else if (showInfoWindow) {
        // plain: the player is short of it, which the window that asked shows
        core::log("not enagugh item " + price.getItem()->getModelId());
    }
    return false;
}

bool GameChecks::priceVector(const ItemList& prices, bool showInfoWindow) const {
    // An empty list counts as affordable.
    return std::ranges::all_of(prices, [&](const ItemCount& entry) { return price(entry, showInfoWindow); });
}

bool GameChecks::money(int type, int count) const {
    return type != static_cast<int>(core::Money::MONEY2) || money2(count);
}

bool GameChecks::money2(std::int64_t need) const {
    if (core::Game::getUser().getMoney() >= need) {
        return true;
    }
    core::Game::getBankController().showBank();
    return false;
}

} // namespace rollgrave::model

/*
 * Stores the count and renewal time that the server reports for each item and turns them into what
 * the player can use now. Only update writes entries_; the getters read it through entryOf.
 * itemUse and buyAndUse check what the player can afford and send a query, but leave entries_
 * alone, so new counts show up with a later update.
 */
#include "model/user/UserItems.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/GameTimer.h"
#include "core/log/Log.h"
#include "model/Fields.h"
#include "model/controllers/GameChecks.h"
#include "model/ports/Screens.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/shop/ShopItem.h"

#include <limits>

namespace rollgrave::model {

// A plain key carries a count and a key with a leading "p" a renewal time: "17" and "p17" fill the
// two halves of the same entry. Unknown ids and empty values are skipped, and items that are not
// mentioned keep their entry.
void UserItems::update(const Value& items) {
    const Items& table = core::Game::getStaticData().getItems();
    for (const auto& [key, value] : items) {
        const bool isRenewalTime = key.starts_with('p');
        const Item* item = table.getById(parseId(key.substr(isRenewalTime ? 1 : 0)));
        if (!item || value.isNone()) {
            continue;
        }
        if (isRenewalTime) {
            entries_[item].renewalTime = value.toInt64();
            continue;
        }
        // Must be worked out before the new count is stored, or there would be no gain left to
        // see. The event follows the store, so its listeners read the new count.
        const bool gainedNoAds =
            item == table.getNoAdItem() && core::Game::isLoaded() && value.toInt() > getCount(item);
        entries_[item].count = value.toInt();
        if (gainedNoAds) {
            core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATE_ADS);
        }
    }
}

int UserItems::getCount(const Item* item) const {
    if (!item) {
        return 0;
    }
    const Screens& screens = Screens::get();
    if (screens.isTutorOnBoost(*item)) {
        return std::numeric_limits<int>::max();
    }
    const int stored = entryOf(item).count;
    if (item->getResetTime() > 0) {
        // A renewable item with a stored count of 0 becomes 1 as soon as its time has passed,
        // without a new answer from the server.
        return stored > 0 ? stored : (getTimeLeft(item) > 0 ? 0 : 1);
    }
    if (!entries_.contains(item)) {
        return 0;
    }
    // With 5 stored, 2 dropped and 1 fake the player sees 4. The sum is done in 64 bits so that it
    // can't overflow before it is clamped.
    return clampCount(std::int64_t{stored} - screens.getDroppedItemsCount(*item) + screens.getFakeItemsCount(*item));
}

int UserItems::getTimeLeft(const Item* item) const {
    return item && item->getResetTime() > 0 ? secondsUntil(entryOf(item).renewalTime) : 0;
}

void UserItems::itemUse(const Item* item, int useCount, Callback callback) {
    if (item && core::Game::getChecks().enaughItem(ItemCount(item, useCount))) {
        Queries::itemUse(item, useCount, AMF::readIfAccepted(std::move(callback)));
    }
}

void UserItems::buyAndUse(const Item* item, int buyCount, int useCount, Callback callback) {
    // A null item and an item without a shop position both end in the log line below, and nothing
    // is sent.
    const ShopItemPtr position = item ? item->getShopItem() : nullptr;
    if (!position) {
        core::logE("no shop position for item " + (item ? item->getModelId() : ""));
    } else if (core::Game::getChecks().enaughItem(position->getPrice())) {
        Queries::itemBuyAndUse(*position, buyCount, useCount, AMF::readIfAccepted(std::move(callback)));
    }
}

// Looks up without inserting, so getAll keeps holding just what update stored.
UserItems::Entry UserItems::entryOf(const Item* item) const {
    const auto found = entries_.find(item);
    return found == entries_.end() ? Entry() : found->second;
}

} // namespace rollgrave::model

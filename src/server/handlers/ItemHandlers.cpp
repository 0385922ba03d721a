/*
 * Buys, uses and grants items by count. Both purchases run through one helper, which differs only
 * in whether part of the goods is used up in the same request. Counts are checked before anything
 * is taken, and a refusal returns an error without a commit. Shop positions come from the client's
 * user, while items are looked up in the design.
 */
#include "server/handlers/ItemHandlers.h"

#include "model/user/UserData.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

namespace rollgrave::server {
namespace {

Value invalidCount(std::string_view label, int count) {
    return addError(DataError::INVALID_COUNT, fmt::format(" {}={}", label, count));
}

Value invalidItem(int id) {
    return addError(DataError::INVALID_ITEM, fmt::format(" itemId={}", id));
}

/// `useCount` is none for a plain purchase.
Value buyPosition(Transaction& action, int count, std::optional<int> useCount) {
    const int shopId = action.intParam("shopid");
    // Without a client user there is no shop to look in, so the purchase is refused as an unknown
    // position.
    const model::ShopItemPtr position = clientUser() ? clientUser()->getShop().getShopItemById(shopId) : nullptr;
    // A position that would take its price and grant nothing is none: it is refused before anything is taken.
    if (!position || !position->isSellable()) {
        return addError(DataError::INVALID_SHOP_ITEM, std::to_string(shopId));
    }
    if (count <= 0) {
        return invalidCount("count", count);
    }
    if (useCount && *useCount <= 0) {
        return invalidCount("ucnt", *useCount);
    }
    if (const Refusal refusal = pay(action, position->getPrice(), count)) {
        return *refusal;
    }
    const model::Item* item = position->getItem();
    // Widened before multiplying: 100000 pieces bought 30000 times make 3000000000, which a 32-bit
    // int cannot hold.
    const std::int64_t bought = std::int64_t{position->getBuyCount()} * count;
    if (!useCount) {
        giveItem(action, item, bought);
        return action.commit();
    }
    addItem(action, item, bought);
    // Compared after the purchase is added, so items owned before count as well: with 2 owned and
    // 3 bought, using 4 passes and using 6 is refused. The price is already taken in the
    // transaction by then, and this path returns without committing it.
    if (*useCount > getOwnedCount(action, item)) {
        return notEnough(item);
    }
    removeItem(action, item, *useCount);
    infoItem(action, item);
    return action.commit();
}

} // namespace

Value ItemBuy::request(Transaction& action) {
    return buyPosition(action, action.intParam("count"), std::nullopt);
}

Value ItemBuyAndUse::request(Transaction& action) {
    return buyPosition(action, action.intParam("cnt"), action.intParam("ucnt"));
}

Value ItemUse::request(Transaction& action) {
    const model::Item* item = design().getItems().getById(action.intParam("itemid"));
    const int count = action.intParam("cnt");
    if (!item) {
        return invalidItem(action.intParam("itemid"));
    }
    if (count <= 0) {
        return invalidCount("count", count);
    }
    if (count > getItemCount(action, item)) {
        return notEnough(item);
    }
    removeItem(action, item, count);
    infoItem(action, item);
    return action.commit();
}

Value ItemSetCountCheat::request(Transaction& action) {
    if (!clientUser() || !clientUser()->isTester()) {
        return addError(DataError::NOT_TESTER);
    }
    const model::Item* item = design().getItems().getById(action.intParam("id"));
    const int count = action.intParam("count");
    if (!item) {
        return invalidItem(action.intParam("id"));
    }
    // Zero is allowed here, unlike in a purchase or a use, because the count is the new total and
    // not an amount: a player with 7 who is set to 3 holds 3.
    if (count < 0) {
        return invalidCount("count", count);
    }
    action.state().getItems().set(item->getId(), count);
    infoItem(action, item);
    return action.commit();
}

Value GetServerDrop::request(Transaction& action) {
    if (!action.hasParam("items")) {
        return addError(DataError::INVALID_ITEM, "No param items");
    }
    // The list has the same text form as the "rwrd" that OfferReward hands out, since both go
    // through parseItemCount.
    dropItems(action, model::Items::parseItemCount(action.param("items").toText()));
    return commitSuccess(action);
}

} // namespace rollgrave::server

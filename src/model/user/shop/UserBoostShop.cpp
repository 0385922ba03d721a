/*
 * Resolves the options of each boost to shop and bank positions and keeps them by item id. The
 * positions are looked up during the update, so the shop and the bank must be updated first;
 * options already built keep the positions they found.
 */
#include "model/user/shop/UserBoostShop.h"

#include "model/Fields.h"

namespace rollgrave::model {

BoostShopItem::BoostShopItem(const Value& options, const Shop& shop, const UserBank& bank) {
    constexpr int SLOTS = 3;
    // The first empty slot ends the list, so an option after a gap is not read.
    for (int slot = 1; slot <= SLOTS && numbered(options, "item", slot).truthy(); ++slot) {
        const auto fields = split(numbered(options, "item", slot).toText(), ":");
        if (fields.front() == "shop") {
            prices_.push_back({.shopItem = shop.getShopItemById(intAt(fields, 1))});
        } else if (fields.front() == "bank") {
            prices_.push_back({.bankItem = bank.getById(fields.back())});
        }
    }
}

void UserBoostShop::update(const Value& boosts, const Shop& shop, const UserBank& bank) {
    // Boosts that the answer does not name keep their options.
    for (const auto& [itemId, options] : boosts) {
        if (options.truthy()) {
            byItemId_[parseId(itemId)] = std::make_shared<BoostShopItem>(options, shop, bank);
        } else {
            byItemId_.erase(parseId(itemId));
        }
    }
}

std::shared_ptr<const BoostShopItem> UserBoostShop::getByItem(const Item* boost) const {
    const auto found = boost ? byItemId_.find(boost->getId()) : byItemId_.end();
    return found == byItemId_.end() ? nullptr : found->second;
}

} // namespace rollgrave::model

#pragma once

#include "model/user/shop/Shop.h"
#include "model/user/shop/UserBank.h"

#include <map>

namespace rollgrave::model {

/// One way to buy a boost: a shop position or a bank position. Both are null when the named one is not on offer.
struct BoostPrice {
    ShopItemPtr shopItem{};
    UserBankItemPtr bankItem{};
};

/// The up to three ways to buy one boost.
class BoostShopItem {
public:
    BoostShopItem(const Value& options, const Shop& shop, const UserBank& bank);

    const std::vector<BoostPrice>& getPrices() const { return prices_; }

private:
    std::vector<BoostPrice> prices_;
};

/// The purchase options of every boost.
class UserBoostShop {
public:
    /// An empty value removes a boost's options.
    void update(const Value& boosts, const Shop& shop, const UserBank& bank);

    std::shared_ptr<const BoostShopItem> getByItem(const Item* boost) const;

private:
    std::map<int, std::shared_ptr<const BoostShopItem>> byItemId_;
};

} // namespace rollgrave::model

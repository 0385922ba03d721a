#pragma once

#include "model/user/shop/ShopItem.h"

namespace rollgrave::model {

/// The shop positions offered to the player, in row order.
class Shop {
public:
    /// Replaces all positions, unless the rows are missing.
    void update(const Value& rows);

    std::vector<ShopItemPtr> getPricesByItemId(int itemId) const;
    /// The first position that sells the item, or null.
    ShopItemPtr getPriceByItemId(int itemId) const;
    ShopItemPtr getShopItemById(int id) const;

private:
    std::vector<ShopItemPtr> positions_;
};

} // namespace rollgrave::model

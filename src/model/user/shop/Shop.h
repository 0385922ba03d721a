#pragma once

#include "engine/base/Value.h"
#include "model/user/shop/ShopItem.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace rollgrave::model {

class Items;

/// The shop positions offered to the player, in row order.
class Shop {
public:
    /// Replaces all positions, unless the rows are missing.
    void update(const Value& rows);
    /// The position of a row of the design's shop, with its goods and prices found among `items`. Null for a row
    /// that sells nothing, and for one that the game cannot sell: goods or prices that are not all known, or a
    /// purchase that would grant nothing or pay the player.
    static ShopItemPtr positionOf(const Value& row, const Items& items);

    std::vector<ShopItemPtr> getPricesByItemId(int itemId) const;
    /// The first position that sells the item, or null.
    ShopItemPtr getPriceByItemId(int itemId) const;
    ShopItemPtr getShopItemById(int id) const;

private:
    std::vector<ShopItemPtr> positions_;
    /// The place in `positions_` of the first position of each id, for the purchases look a row up by its id.
    std::unordered_map<int, std::size_t> byId_;
};

} // namespace rollgrave::model

#pragma once

#include "engine/base/Value.h"
#include "model/user/shop/FirstPlaces.h"
#include "model/user/shop/ShopItem.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace rollgrave::model {

class Items;

/// The shop positions offered to the player, in row order.
class Shop {
public:
    /// Replaces all positions, unless the rows are missing.
    void update(const Value& rows);
    /// The position of a row of the design's shop, with its goods and prices found among `items`. None for a row
    /// that sells nothing, and for one that the game cannot sell: goods or prices that are not all known, or a
    /// purchase that would grant nothing or pay the player.
    static std::optional<ShopItem> positionOf(const Value& row, const Items& items);

    std::vector<ShopItemPtr> getPricesByItemId(int itemId) const;
    /// The first position that sells the item, or null.
    ShopItemPtr getPriceByItemId(int itemId) const;
    ShopItemPtr getShopItemById(int id) const;

private:
    struct IdHash {
        std::size_t operator()(int id) const;
    };
    /// What an update builds from its rows: the purchases look a row up by its id.
    using Built = PositionsById<ShopItem, int, IdHash>;

    const std::vector<ShopItemPtr>& positions() const;

    std::shared_ptr<const Built> built_;
};

} // namespace rollgrave::model

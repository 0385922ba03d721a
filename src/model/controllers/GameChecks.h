#pragma once

#include "model/Callbacks.h"
#include "model/tables/items/ItemCount.h"

#include <cstdint>
#include <optional>

namespace rollgrave::model {

/// Whether the player can afford something. A shortage of money opens the bank, one of energy the energy window.
class GameChecks {
public:
    bool energy(int need, const Callback& onEnough = {}) const;
    /// Whether the player can pay the price `count` times; true for no price.
    bool enaughItem(const std::optional<ItemCount>& price, int count = 1) const;
    /// Without `showInfoWindow` this is the silent test.
    bool price(const ItemCount& price, bool showInfoWindow = true) const;
    /// Stops at the first price that fails, so at most one window opens.
    bool priceVector(const ItemList& prices, bool showInfoWindow = true) const;
    /// Only money of type 2 is ever short.
    bool money(int type, int count) const;
    bool money2(std::int64_t need) const;
};

} // namespace rollgrave::model

#pragma once

#include "model/tables/items/Item.h"

#include <vector>

namespace rollgrave::model {

/// An item with a count: the one value type of prices, rewards, drops and grants.
class ItemCount {
public:
    /// The item is a row of the item table, never null.
    ItemCount(const Item* item, int count) : item_(item), count_(count) {}

    const Item* getItem() const { return item_; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }

    /// Whether the player holds at least this many.
    bool isEnauth() const;

    bool operator==(const ItemCount&) const = default;

private:
    const Item* item_;
    int count_;
};

using ItemList = std::vector<ItemCount>;

} // namespace rollgrave::model

#pragma once

#include "model/Callbacks.h"
#include "model/tables/items/Item.h"

#include <cstdint>
#include <map>

namespace rollgrave::model {

/// How many of each item the player owns.
class UserItems {
public:
    struct Entry {
        int count = 0;
        /// The server time at which a renewable item is available again.
        std::int64_t renewalTime = 0;
    };

    void update(const Value& items);

    /// The count that the player sees: without units still flying to the HUD, and unlimited for the boost that the
    /// tutorial hands over. 0 for a null item.
    int getCount(const Item* item) const;
    /// Seconds until a renewable item is back.
    int getTimeLeft(const Item* item) const;
    /// The entries as the server sent them.
    const std::map<const Item*, Entry>& getAll() const { return entries_; }

    // These two send nothing when the player is short, and call back only when the server has taken the items.

    void itemUse(const Item* item, int useCount, Callback callback = {});
    /// Buys the item's first shop position and spends from it.
    void buyAndUse(const Item* item, int buyCount, int useCount, Callback callback = {});

private:
    Entry entryOf(const Item* item) const;

    std::map<const Item*, Entry> entries_;
};

} // namespace rollgrave::model

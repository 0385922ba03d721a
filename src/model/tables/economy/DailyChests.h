#pragma once

#include "model/tables/items/Drops.h"
#include "model/tables/items/Items.h"

namespace rollgrave::model {

/// The design of a chest that is free once in a while and for sale in between.
class DailyChest {
public:
    static constexpr int COMMON = 1;
    static constexpr int EPIC = 2;

    DailyChest(int id, const Value& row, const Drop* drop, ItemCount price);

    int getId() const { return id_; }
    const Drop* getDrop() const { return drop_; }
    /// Seconds from one free opening to the next.
    int getTimeToFree() const { return timeToFree_; }
    const ItemCount& getPrice() const { return price_; }
    int getStartLevel() const { return startLevel_; }

private:
    int id_;
    const Drop* drop_;
    int timeToFree_;
    ItemCount price_;
    int startLevel_;
};

/// The two daily chests; a chest whose row is missing or broken is null.
class DailyChests : public Table<DailyChest> {
public:
    DailyChests(const Value& table, const Items& items, const Drops& drops);

    const DailyChest* getChest1() const { return getById(DailyChest::COMMON); }
    const DailyChest* getChest2() const { return getById(DailyChest::EPIC); }
    const DailyChest* getChestById(int id) const { return getById(id); }
    /// The level from which the chests are offered; out of reach unless both exist.
    int getMinLevel() const;
};

} // namespace rollgrave::model

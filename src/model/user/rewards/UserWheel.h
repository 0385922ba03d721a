#pragma once

#include "model/tables/items/ItemCount.h"

namespace rollgrave::model {

/// What the slots of the two prize wheels show.
class UserWheel {
public:
    static constexpr int ITEMS_COUNT = 6;
    static constexpr int BALLS = 1;
    static constexpr int PRIZE_IN_GAME = 2;

    void update(const Value& wheel);

    /// The balls wheel for the advert kind ADD_BALLS_START, else the prize wheel. An answer's "win_slot" counts from 1.
    /// A wheel with a broken slot is empty, so that no slot number can point at another's prize.
    const ItemList& getItemsByType(int advertKindId) const;

private:
    ItemList balls_;
    ItemList prizes_;
};

} // namespace rollgrave::model

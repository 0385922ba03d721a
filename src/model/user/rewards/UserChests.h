#pragma once

#include "model/Callbacks.h"
#include "model/tables/items/ItemCount.h"

#include <array>
#include <optional>

namespace rollgrave::model {

/// The nine chests that keys open, numbered from 0.
class UserChests {
public:
    static constexpr int ITEMS_COUNT = 9;

    void update(const Value& chests);

    bool isOpened(int index) const { return chests_.at(index).opened; }
    /// None until the server has dealt the chests.
    const std::optional<ItemCount>& getReward(int index) const { return chests_.at(index).reward; }
    bool isSomeToOpen() const;
    /// A ball when a chest holds one, else the item of the first chest; null before the deal.
    const Item* getBestRewardFromChest() const;

    /// Asks for a new deal.
    void resetChests(Callback callback = {});

private:
    struct Chest {
        std::optional<ItemCount> reward;
        bool opened = false;
    };

    std::array<Chest, ITEMS_COUNT> chests_;
};

} // namespace rollgrave::model

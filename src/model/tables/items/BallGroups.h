#pragma once

#include "model/tables/Table.h"
#include "model/tables/items/ItemCount.h"

namespace rollgrave::model {

class Items;

/// Ball skins of one size, unlocked one at a time for one price.
class BallGroup {
public:
    BallGroup(const Value& row, ItemCount unlockPrice);

    int getId() const { return id_; }
    /// Field pixels.
    int getRadius() const { return radius_; }
    const ItemCount& getUnlockPrice() const { return unlockPrice_; }
    const std::vector<const Item*>& getBalls() const { return balls_; }

    /// The ball as it flies on the field.
    static ClipPtr getBallClip(const Item* ball);

private:
    friend class BallGroups;

    int id_;
    int radius_;
    ItemCount unlockPrice_;
    std::vector<const Item*> balls_;
};

/// The table of ball groups.
class BallGroups : public Table<BallGroup> {
public:
    /// Also tells every ball of the item table its group.
    BallGroups(const Value& table, Items& items);
};

} // namespace rollgrave::model

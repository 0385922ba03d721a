#pragma once

#include "model/tables/items/Drops.h"

#include <map>

namespace rollgrave::model {

/// A prize that waits on the map after a level.
class TankPrize {
public:
    TankPrize(const Value& row, const Drop* drop)
        : levelId_(row["id"].toInt()), color_(row["colour"].toInt()), drop_(drop) {}

    int getLevelId() const { return levelId_; }
    int getColor() const { return color_; }
    const Drop* getDrop() const { return drop_; }

private:
    int levelId_;
    int color_;
    const Drop* drop_;
};

/// The tank prizes by level.
class TankPrizes {
public:
    TankPrizes(const Value& table, const Drops& drops);

    const TankPrize* getTankByLevelId(int levelId) const;

private:
    std::map<int, TankPrize> prizes_;
};

} // namespace rollgrave::model

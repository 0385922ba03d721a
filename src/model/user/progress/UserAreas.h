#pragma once

#include "model/tables/levels/Areas.h"

namespace rollgrave::model {

/// The player's progress through one area of the map.
class UserArea {
public:
    explicit UserArea(const Area* area) : area_(area) {}

    int getId() const { return area_->getId(); }
    const Area* getArea() const { return area_; }
    int getLevelsCount() const { return area_->getToLevel() - area_->getFromLevel() + 1; }
    /// Unbounded: negative for areas ahead, above the count for areas behind.
    int getLevelsFinished() const;
    bool isFinishedCommonLevels() const;
    /// True also for an area without a boss.
    bool isBossFinished() const;
    bool isFinished() const { return isFinishedCommonLevels() && isBossFinished(); }
    bool isCurrent() const;

    ClipAnimPtr getEntranceAnim() const;
    ClipPtr getBackClip() const;

private:
    const Area* area_;
};

/// The player's view of every area, in map order.
class UserAreas : public Table<UserArea> {
public:
    UserAreas();

    /// The first current area, else the last; null only when the design has none.
    const UserArea* getCurrent() const;
};

} // namespace rollgrave::model

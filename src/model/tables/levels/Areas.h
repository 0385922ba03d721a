#pragma once

#include "model/ports/Art.h"
#include "model/tables/items/Drops.h"
#include "model/tables/levels/Bosses.h"

namespace rollgrave::model {

/// A stretch of the map: a range of common levels, closed by a boss level.
class Area {
public:
    Area(const Value& row, const Drops& drops, const Bosses& bosses);

    int getId() const { return id_; }
    int getFromLevel() const { return fromLevel_; }
    int getToLevel() const { return toLevel_; }
    bool isEnabled() const { return enabled_; }
    /// The reward of the boss level, or null.
    const Drop* getDrop() const { return drop_; }
    /// The boss that closes the area, or null.
    const Boss* getBoss() const { return boss_; }
    /// The bosses that stand on the area's common levels.
    const std::vector<const Boss*>& getBosses() const { return bosses_; }
    std::string getName() const;
    ClipPtr getPreview(double scale = 1) const;

private:
    int id_;
    int fromLevel_;
    int toLevel_;
    bool enabled_;
    const Drop* drop_;
    const Boss* boss_ = nullptr;
    std::vector<const Boss*> bosses_;
};

/// The table of areas, sorted by their first level.
class Areas : public Table<Area> {
public:
    Areas(const Value& table, const Drops& drops, const Bosses& bosses);

    const Area* getByLevel(int level) const;
};

} // namespace rollgrave::model

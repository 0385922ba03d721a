/*
 * Works out the progress through each map area on demand from the player's level and won boss
 * levels, so nothing here needs refreshing when the player advances. UserAreas makes one row per
 * designed area in its constructor, so the static data must be there first. Finding the current
 * area goes back through the user to compare each area with the one before it.
 */
#include "model/user/progress/UserAreas.h"

#include "core/Game.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::model {

// With a first level of 11 and the player at level 14, this gives 3: levels 11, 12 and 13.
int UserArea::getLevelsFinished() const {
    return core::Game::getUser().getLevel() - area_->getFromLevel();
}

bool UserArea::isFinishedCommonLevels() const {
    return core::Game::getUser().getLevel() > area_->getToLevel();
}

bool UserArea::isBossFinished() const {
    const Boss* boss = area_->getBoss();
    return !boss || core::Game::getUser().getLevels().isLevelFinished(boss->getBossLevel());
}

// The predecessor is found by id minus one, so ids must be consecutive. An area without one, such
// as the first, needs only to be unfinished.
bool UserArea::isCurrent() const {
    const UserArea* previous = core::Game::getUser().getAreas().getById(getId() - 1);
    return !isFinished() && (!previous || previous->isFinished());
}

ClipAnimPtr UserArea::getEntranceAnim() const {
    return presenter().animate(
        {.kind = Art::Kind::UncachedArmature, .name = fmt::format("area_entrance_{}", getId()), .label = "closed"});
}

ClipPtr UserArea::getBackClip() const {
    return presenter().draw({Art::Kind::Symbol, fmt::format("area_back_{}", getId())});
}

UserAreas::UserAreas() {
    for (const Area& area : core::Game::getStaticData().getAreas().getAll()) {
        rows_.emplace_back(&area);
    }
}

const UserArea* UserAreas::getCurrent() const {
    const UserArea* current = find([](const UserArea& area) { return area.isCurrent(); });
    // Once no area is current, for example when all are finished, the last row stands in.
    return current || rows_.empty() ? current : &rows_.back();
}

} // namespace rollgrave::model

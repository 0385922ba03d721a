/*
 * Trades a full load of zombies for one whose count is a percentage of their sum. The order in
 * spring is fixed: check the cells, play the hatch, remove the caught, add the new one at the
 * anchor. Nothing here removes the trap, so it can spring again.
 */
#include "gameplay/objects/GameObjectTrap.h"

#include "engine/animation/tween/Tween.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

#include <fmt/format.h>

namespace rollgrave::gameplay {
namespace {

constexpr int DEFAULT_TRAP_PERCENT = 150;

} // namespace

GameObjectTrap::GameObjectTrap(int width, int height, int percent)
    : width_(width), height_(height), percent_(percent == 0 ? DEFAULT_TRAP_PERCENT : percent) {}

void GameObjectTrap::init() {
    Clip::init();
    setTouchable(false);
    content_ = toolkit::makeAnimNoCache(fmt::format("trap_{}x{}", width_, height_), 1, "close_idle");
    if (content_) {
        addChild(content_);
        setAlpha(0);
        tween(this, 1).alpha(1);
    }
}

bool GameObjectTrap::containsPoint(Cell cell) const {
    return cell.x >= anchor_.x && cell.x < anchor_.x + width_ && cell.y >= anchor_.y && cell.y < anchor_.y + height_;
}

std::vector<LockerPtr> GameObjectTrap::check(const FieldGrid& grid) const {
    std::vector<LockerPtr> caught;
    for (const Cell cell : cellsOf(anchor_, width_, height_)) {
        const LockerPtr zombie = grid.lockerAt(cell);
        // One cell that is empty, or whose zombie cannot change now, voids the whole catch, so
        // spring never merges a part.
        if (!zombie || !zombie->avaliableToChange()) {
            return {};
        }
        caught.push_back(zombie);
    }
    return caught;
}

bool GameObjectTrap::spring(GameContainer& field) {
    const std::vector<LockerPtr> caught = check(field.getGrid());
    if (caught.empty()) {
        return false;
    }
    if (content_) {
        content_->playSequence({"open", "close", "close_idle"});
    }
    // A double keeps the fraction through the percentage: 5 hit points at 150 percent make 7.5
    // before toHitPoints.
    double sum = 0;
    for (const LockerPtr& zombie : caught) {
        sum += zombie->getCount();
        zombie->setSwallowed();
        field.removeObject(*zombie, false);
    }
    // Comes after the removals, since the new zombie takes the same cells.
    if (const auto type = ObjectKinds::getLockerTypeBySize(width_, height_)) {
        field.addObject(field.getFactory().getObject(*type, toHitPoints(sum * percent_ / 100)), anchor_);
    }
    return true;
}

} // namespace rollgrave::gameplay

/*
 * Runs the death of an exploding zombie through one final die, which asks the subclass for the
 * targets, lets it show the blast, and then deals with each target. A subclass supplies
 * getAffected and, if it wants, showBlast.
 */
#include "gameplay/objects/zombies/TntLockers.h"

#include "engine/base/Numbers.h"
#include "gameplay/field/CombinationFinderHelper.h"
#include "gameplay/field/FlamePair.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/Sounds.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"

namespace rollgrave::gameplay {
namespace {

constexpr int TNT_FLAME_PLAYS = 3;

} // namespace

void GameObjectLockerBombRect::playRemoveSound() const {
    sounds().playBigBombDynamite();
}

void GameObjectLockerBombRect::die() {
    // Collects the targets while the zombie is still in place, and holds on to them so that they
    // outlive their removal in the loop below.
    const GameObjects targets = getAffected();
    showBlast(targets);
    GameObjectLocker::die();
    field().getEffects().play("expl", "boom", position());
    field().shake(true);
    for (const GameObjectPtr& target : targets) {
        if (const auto boss = target->as<GameObjectBoss>()) {
            // Goes through setCount, which does not remove the boss, so a blast only wears it
            // down: 50 becomes 45, and 4 stays 4, as 3.6 rounds up.
            boss->setCount(roundToInt(boss->getCount() * BOSS_SHARE_AFTER_BLAST));
        } else {
            field().removeObject(*target);
        }
    }
}

GameObjects GameObjectLockerBomb9::getAffected() const {
    return CombinationFinderHelper::getForBomb9Objects(field(), anchor());
}

toolkit::ClipPtr GameObjectLockerLineBomb::createContent() {
    return standingArt(axis_ == Axis::Horizontal ? "tnt_horizontal" : "tnt_vertical");
}

GameObjects GameObjectLockerLineBomb::getAffected() const {
    return CombinationFinderHelper::getLineObjects(field(), axis_, anchor());
}

void GameObjectLockerLineBomb::showBlast(const GameObjects&) {
    FlamePair("fire", axis_).ignite(field().getEffects(), position(), TNT_FLAME_PLAYS);
}

} // namespace rollgrave::gameplay

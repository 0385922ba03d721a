/*
 * Draws random zombies as the targets of a dying generator. The rocket generator hands them to the
 * base class's die, which removes them once showBlast has sent the rockets; the freeze generator
 * overrides die itself.
 */
#include "gameplay/objects/zombies/Generators.h"

#include "gameplay/field/CombinationFinderHelper.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/Sounds.h"

namespace rollgrave::gameplay {
namespace {

int drawTargetCount() {
    return runtime().random().integer(3, 5);
}

} // namespace

GameObjects GameObjectRocketGenerator::getAffected() const {
    const auto zombies = CombinationFinderHelper::getRandomLockers(field(), drawTargetCount());
    return {zombies.begin(), zombies.end()};
}

void GameObjectRocketGenerator::showBlast(const GameObjects& targets) {
    FieldEffects& effects = field().getEffects();
    for (const GameObjectPtr& target : targets) {
        // The base class removes the targets right after showBlast, so their destroy animation has
        // to wait until the lobbed rocket lands.
        target->setDestroyAnimationDelay(FieldEffects::LOB_SECONDS);
        effects.lob("sf_bombT_rock", position(), target->position(),
                    [&effects, place = target->position()] { effects.play("expl", "boom", place); });
    }
}

void GameObjectFreezeGenerator::playRemoveSound() const {
    sounds().playBigBombDynamite();
}

void GameObjectFreezeGenerator::die() {
    // Leaves out frozen zombies, because freeze ignores them and the shot would be wasted.
    const auto targets = CombinationFinderHelper::getRandomLockers(
        field(), drawTargetCount(), [](const GameObjectLocker& zombie) { return !zombie.isFrozen(); });
    GameObjectLocker::die();
    for (const LockerPtr& target : targets) {
        field().getEffects().lob("sf_ice_ball", position(), target->position());
        target->freeze(FREEZE_TYPE_SNOW);
    }
}

} // namespace rollgrave::gameplay

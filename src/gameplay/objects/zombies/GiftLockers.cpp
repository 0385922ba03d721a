/*
 * Gives out what a gift holds when it dies: the box adds its balls to the field at its own place,
 * and the present moves itself to the HUD and registers with the boosts controller.
 */
#include "gameplay/objects/zombies/GiftLockers.h"

#include "engine/animation/tween/Tween.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/Sounds.h"
#include "gameplay/ports/Ports.h"

namespace rollgrave::gameplay {

void GameObjectLockerRectBallsBonus::playRemoveSound() const {
    sounds().playBagOpen();
}

void GameObjectLockerRectBallsBonus::die() {
    GameObjectLocker::die();
    field().addBalls(bonusBalls_, position());
}

// Does not go on to the base class's die, since the present itself lives on in the HUD.
void GameObjectPrizeIngame::die() {
    Container& layer = hud().getHudContainer();
    const Point target{120, 40 + hud().getTopBannerHeight()};
    // Converts the position while the field is still the parent; after addChild the same call
    // would measure from the HUD layer.
    setPosition(layer.globalToLocal(localToGlobal()));
    setScale(field().scale());
    layer.addChild(shared_from_this());
    tween(this, 1).through({target + Point{100, 200}, target});
    field().getBoostsController().setPrizeForAd(shared_from_this());
}

} // namespace rollgrave::gameplay

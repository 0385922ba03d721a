/*
 * Runs the special balls' effects from onCollide(), after the struck object has had its ordinary
 * hit. Three of the classes strike their targets strength() more times through onCollideBall();
 * the fourth reads strength() as a percentage.
 */
#include "gameplay/balls/SpecialBalls.h"

#include "gameplay/field/CombinationFinderHelper.h"
#include "gameplay/field/GameContainer.h"

namespace rollgrave::gameplay {
namespace {

void strikeRepeatedly(GameObjectBase& target, int times, const Strike& strike) {
    for (int i = 0; i < times; ++i) {
        target.onCollideBall(strike);
    }
}

} // namespace

void BallAddAttack::onCollide(GameObjectBase& struck) {
    field().getEffects().play("ninja", "idle", getBody()->position());
    if (struck.asLocker()) {
        strikeRepeatedly(struck, strength(), {.ball = this});
    }
}

void BallRadiusDamage::onCollide(GameObjectBase& struck) {
    field().getEffects().play(effect_, "idle", getBody()->position());
    for (const GameObjectPtr& target : CombinationFinderHelper::getForBomb9Objects(field(), struck.anchor())) {
        strikeRepeatedly(*target, strength(), {.ball = this});
    }
}

void BallLineDamage::onCollide(GameObjectBase& struck) {
    flames_.ignite(field().getEffects(), getBody()->position());
    for (const GameObjectPtr& target : CombinationFinderHelper::getLineObjects(field(), axis_, struck.anchor())) {
        // The strike names no ball here, unlike those of the two classes above.
        strikeRepeatedly(*target, strength(), {});
    }
}

void BallStun::onCollide(GameObjectBase& struck) {
    GameObjectLocker* zombie = struck.asLocker();
    // A number is drawn only for a zombie that can be frozen. With a strength of 30, a draw of up
    // to 0.3 freezes it.
    if (zombie && zombie->canBeFrozen() && runtime().random().next() <= strength() / 100.0) {
        zombie->freeze(freezeType_);
    }
}

} // namespace rollgrave::gameplay

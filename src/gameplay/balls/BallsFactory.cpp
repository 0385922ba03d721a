/*
 * Chooses a new ball's class by comparing its item's model id with the known special ones. Where
 * two ids differ only in effect name, axis or freeze type, they share a class and the difference
 * goes to its constructor.
 */
#include "gameplay/balls/BallsFactory.h"

#include "gameplay/balls/SpecialBalls.h"
#include "gameplay/objects/zombies/GameObjectLocker.h"

namespace rollgrave::gameplay::BallsFactory {

BallPtr getBall(GameContainer& field, const model::Item& item, bool leading) {
    const std::string_view id = leading ? std::string_view(item.getModelId()) : "";
    if (id == NINJA || id == BAKUGAN || id == SONIC) {
        return create<BallAddAttack>(field, item);
    }
    if (id == PLAZMA || id == SPINNER) {
        return create<BallRadiusDamage>(field, item, id == PLAZMA ? "plazma" : "stun");
    }
    if (id == HORIZONTAL || id == VERTICAL) {
        return create<BallLineDamage>(field, item, id == HORIZONTAL ? Axis::Horizontal : Axis::Vertical);
    }
    if (id == SNOW || id == WEB) {
        return create<BallStun>(field, item,
                                id == SNOW ? GameObjectLocker::FREEZE_TYPE_SNOW : GameObjectLocker::FREEZE_TYPE_WEB);
    }
    // This also serves the balls that are not leading, which still take their size and picture
    // from the item.
    return create<BallCommon>(field, item);
}

} // namespace rollgrave::gameplay::BallsFactory

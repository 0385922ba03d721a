/*
 * Takes a pickup off the field in onMoveFinish, provided markUsed ran before.
 */
#include "gameplay/objects/pickups/GameObjectPickup.h"

#include "gameplay/field/GameContainer.h"

namespace rollgrave::gameplay {

void GameObjectPickup::onMoveFinish() {
    if (used_) {
        field().removeObject(*this);
    }
}

} // namespace rollgrave::gameplay

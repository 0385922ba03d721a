/*
 * Changes the flight of a ball that touches a pickup: the arrow turns it by a random angle, the
 * portal entry moves it to the exit. A strike without a ball does neither and leaves the pickup
 * unmarked.
 */
#include "gameplay/objects/pickups/Deflectors.h"

#include "gameplay/balls/BallCommon.h"
#include "gameplay/field/GameContainer.h"

namespace rollgrave::gameplay {

void GameObjectUpper::onCollideBall(const Strike& strike) {
    if (strike.ball) {
        strike.ball->turn(runtime().random().between(-MAX_TURN, MAX_TURN));
        markUsed();
    }
}

toolkit::ClipPtr GameObjectPortal::createContent() {
    return standingArt(portalType_ == IN ? "sf_portal_in" : "sf_portal_out");
}

void GameObjectPortal::onCollideBall(const Strike& strike) {
    onCollideAnimation();
    if (!strike.ball || portalType_ != IN) {
        return;
    }
    markUsed();
    if (const GameObjectPtr exit = field().getPortalOut()) {
        strike.ball->getBody()->setPosition(exit->position());
    }
}

void GameObjectPortal::onMoveFinish() {
    GameObjectPickup::onMoveFinish();
    // The hit handler marks only an entry as used, so an exit does not remove itself here.
    if (const GameObjectPtr exit = field().getPortalOut(); exit && isUsed()) {
        field().removeObject(*exit);
    }
}

} // namespace rollgrave::gameplay

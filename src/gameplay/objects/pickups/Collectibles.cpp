/*
 * Pickups that hand something to the player, by two routes. Tickets and keys report to the field's
 * stats from die, so the cause of the removal does not matter; extra balls are granted in the hit
 * handler, which other removals do not pass through.
 */
#include "gameplay/objects/pickups/Collectibles.h"

#include "gameplay/aim/Player.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/Sounds.h"
#include "gameplay/objects/CountLabel.h"

namespace rollgrave::gameplay {

void GameObjectCollectible::onCollideBall(const Strike&) {
    field().removeObject(*this);
}

// The chips and the report come before the base die, which can end in the object's disposal.
void GameObjectCollectible::die() {
    field().getEffects().play(art_ + "_chips", "idle", position());
    onCollected();
    GameObjectPickup::die();
}

void GameObjectTicketIngame::onCollected() {
    field().getStats().onRemoveTicket();
}

void GameObjectKeyIngame::onCollected() {
    field().getStats().onRemoveKey();
}

toolkit::ClipPtr GameObjectBallBonus::createContent() {
    const auto art = standingArt("ball_value");
    if (art) {
        const auto label = create<CountLabel>(Point{-33, -18}, 30, CountLabel::DARK);
        label->setText("+" + std::to_string(count_));
        label->attachTo(*art);
        label->magnify(countMagnification());
    }
    return art;
}

void GameObjectBallBonus::onCollideBall(const Strike&) {
    field().removeObject(*this);
    field().getPlayer().incMaxBallsCount(count_);
}

void GameObjectBallBonus::playRemoveSound() const {
    sounds().playBallAdd();
}

} // namespace rollgrave::gameplay

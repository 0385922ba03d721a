/*
 * Sets off a bomb when a strike reaches it and passes the strike on to its row or column, with one
 * shared list of the bombs that have already gone off in the chain.
 */
#include "gameplay/objects/pickups/GameObjectBomb.h"

#include "gameplay/field/CombinationFinderHelper.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/Sounds.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {

toolkit::ClipPtr GameObjectBomb::createContent() {
    return toolkit::makeAnimNoCache(axis_ == Axis::Horizontal ? "bomb_horizontal" : "bomb_vertical");
}

void GameObjectBomb::playCollideSound() const {
    sounds().playBombExplosion();
}

void GameObjectBomb::onCollideBall(const Strike& strike) {
    GameObjects newChain;
    GameObjects& chain = strike.chain ? *strike.chain : newChain;
    if (std::ranges::count(chain, this, &GameObjectPtr::get) > 0) {
        return;
    }
    // Joins the chain before it strikes the line, because two bombs in each other's lines would
    // otherwise set each other off without end.
    chain.push_back(as<GameObjectBase>());

    GameObjectPickup::onCollideBall(strike);
    flames_.ignite(field().getEffects(), position());
    markUsed();
    field().shake(false);
    for (const GameObjectPtr& target : CombinationFinderHelper::getLineObjects(field(), axis_, anchor())) {
        target->onCollideBall({.chain = &chain});
    }
}

} // namespace rollgrave::gameplay

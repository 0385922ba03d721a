/*
 * Compares a count with the current user's holdings; holding exactly that many suffices.
 */
#include "model/tables/items/ItemCount.h"

#include "core/Game.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

bool ItemCount::isEnauth() const {
    return core::Game::getUser().getItems().getCount(item_) >= count_;
}

} // namespace rollgrave::model

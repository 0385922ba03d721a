/*
 * Adds the bank position to an offer's update; an answer without the "pos" key keeps the item
 * found before.
 */
#include "model/user/offers/UserOfferBankPosition.h"

#include "core/Game.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

void UserOfferBankPositionAbstract::update(const Value& action) {
    UserOffer::update(action);
    if (const Value& position = field(action, "pos"); !position.isNone()) {
        bankItem_ = core::Game::getUser().getBank().getById(position.toText());
    }
}

} // namespace rollgrave::model

/*
 * Turns the "id:" entries of a server action into changes to the list of running offers. update
 * hands each entry to apply, which refreshes a known offer or lets add create one, and sends an
 * event for each offer that comes back. Ended offers leave through removeOffer, while fresh ones
 * are also listed in newOffers_ until clearNewOffers.
 */
#include "model/user/offers/UserOffers.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/ports/ScreensPort.h"
#include "model/Fields.h"
#include "model/FindShared.h"
#include "model/ports/Windows.h"

namespace rollgrave::model {

void UserOffers::update(const Value& action) {
    constexpr std::string_view ID_PREFIX = "id:";
    for (const auto& [key, running] : action) {
        if (!key.starts_with(ID_PREFIX)) {
            continue;
        }
        // The event goes out after the lists have changed, so a listener that asks for the offers
        // sees the new state.
        if (const UserOfferPtr offer = apply(parseId(key.substr(ID_PREFIX.size())), running.truthy(), action)) {
            core::Game::getInstance().dispatchEvent(core::UserDataEvent(core::UserDataEvent::UPDATE_OFFERS, offer));
        }
    }
}

std::vector<UserOfferPtr> UserOffers::getAllActive(int panelType) const {
    auto active = filterShared(offers_, [panelType](const UserOffer& offer) {
        return offer.isAvailable() && offer.needToShowInPanel() && offer.getType().getPanelType() == panelType;
    });
    // The sort key is the type's position in ALL, found by address. Being stable, the sort keeps
    // offers of one type in the order in which they were added.
    std::ranges::stable_sort(
        active, {}, [](const UserOfferPtr& offer) { return std::ranges::find(UserOfferType::ALL, &offer->getType()); });
    return active;
}

bool UserOffers::isNewOffer(const UserOfferPtr& offer) const {
    return std::ranges::count(newOffers_, offer) > 0;
}

// The pointer is taken by value so that the offer outlives its erasure from the list and can still
// be tested and shown below.
void UserOffers::removeOffer(UserOfferPtr offer) {
    std::erase(offers_, offer);
    const auto levels = std::dynamic_pointer_cast<UserOfferLT>(offer);
    if (levels && !levels->isWon() && core::ScreensPort::get().currentLevelId() == 0) {
        Windows::get().showOfferLTFail(levels);
    }
}

UserOfferPtr UserOffers::firstOf(const UserOfferType& type) const {
    return findShared(offers_, [&type](const UserOffer& offer) { return offer.getType() == type; });
}

// The lookup ignores the sign of the id: 5 and -5 both find the offer with design id 5, which then
// takes the signed id through setId.
UserOfferPtr UserOffers::apply(int id, bool running, const Value& action) {
    UserOfferPtr offer =
        findShared(offers_, [id](const UserOffer& known) { return known.getDesignId() == std::abs(id); });
    // The end of an offer that is not in the list is ignored: the null result also suppresses the
    // event.
    if (!offer) {
        return running ? add(id, action) : nullptr;
    }
    offer->setId(id);
    offer->update(action);
    if (!running) {
        offer->setRemoved();
    }
    // Runs after update, so the offer already holds the data of this action when removeOffer asks
    // whether it was won.
    if (offer->isRemoved()) {
        removeOffer(offer);
    }
    return offer;
}

UserOfferPtr UserOffers::add(int id, const Value& action) {
    const UserOfferType* type = UserOfferType::getByType(numbered(action, "type:", id).textOr());
    if (!type) {
        return nullptr;
    }
    UserOfferPtr offer = UserOffer::of(id, *type);
    offer->update(action);
    // An offer that is not available is not stored, yet it is still returned, so update sends the
    // event for it too.
    if (offer->isAvailable()) {
        offers_.push_back(offer);
        newOffers_.push_back(offer);
    }
    return offer;
}

} // namespace rollgrave::model

/*
 * Chooses between offer windows and passes each chosen offer through onIconClick, which drops null
 * or level-locked offers, waits for the offer to load and then picks the window by the offer's
 * concrete type. Offers shown at the start go in with queue set, while taps and newly arrived
 * offers use the default of false.
 */
#include "model/controllers/OffersController.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "core/util/Utils.h"
#include "model/Fields.h"
#include "model/FindShared.h"
#include "model/ports/Screens.h"
#include "model/ports/Store.h"
#include "model/ports/Windows.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

namespace {

// An offer of none of these three types opens nothing. An active UserOfferLT goes straight to its
// area, but a queued one gets the entry window even when active, so the start of the game does not
// move the player to another screen.
void openPricedOffer(const UserOfferPtr& offer, bool queue) {
    Windows& windows = Windows::get();
    if (const auto chest = std::dynamic_pointer_cast<UserOfferGA>(offer)) {
        windows.showOfferGA(chest, queue);
    } else if (const auto money = std::dynamic_pointer_cast<UserOfferSK>(offer)) {
        windows.showOfferSK(money, queue);
    } else if (const auto levels = std::dynamic_pointer_cast<UserOfferLT>(offer)) {
        if (levels->isActive() && !queue) {
            Screens::get().toOfferArea(levels);
        } else {
            windows.showOfferLTEnter(levels);
        }
    }
}

} // namespace

void OffersController::checkOnStart() {
    UserData& user = core::Game::getUser();
    user.getOffers().clearNewOffers();
    if (!user.checkServerDrop()) {
        showStartOffer();
        showDailyReward();
    }
}

void OffersController::onIconClick(const UserOfferPtr& offer, bool queue) {
    if (!offer) {
        return;
    }
    // Runs before the level check, so a tap on an offer that is still locked clears the new offers
    // too.
    core::Game::getUser().getOffers().clearNewOffers();
    if (!offer->isAvailableByLevel()) {
        return;
    }
    // The lambda holds its own shared pointer, so the offer stays alive until loading ends. The
    // marathon does not wait for the store's products.
    offer->whenLoad([offer, queue] {
        if (const auto marathon = std::dynamic_pointer_cast<UserOfferMaraphone>(offer)) {
            Windows::get().showMaraphone(marathon, queue);
        } else {
            Store::get().whenProductsKnown([offer, queue] { openPricedOffer(offer, queue); });
        }
    });
}

void OffersController::checkNewOffers(const std::vector<UserOfferPtr>& offers) {
    // With no match the null pointer ends in onIconClick's first check, and the new offers are not
    // cleared.
    onIconClick(findShared(offers, [](const UserOffer& offer) { return offer.needToShowWhenNew(); }));
}

void OffersController::showStartOffer() {
    const auto candidates = filterShared(core::Game::getUser().getOffers().getAll(), [](const UserOffer& offer) {
        return offer.isAvailableByLevel() && offer.needToShowInPanel() && offer.needToShowOnStart();
    });
    // No candidates means an empty optional, which becomes null and opens nothing.
    onIconClick(core::Utils::getRandom(candidates).value_or(nullptr), true);
}

void OffersController::showDailyReward() {
    UserData& user = core::Game::getUser();
    // The setting picks one reward system: with it on, the marathon is not tried even if no free
    // chest is available.
    if (core::Settings::get().NEW_MARAPHONE) {
        if (user.getDailyChests().isAvailable() && user.getDailyChests().isAvailableFreeChest()) {
            Windows::get().showDailyChests(true);
        }
        return;
    }
    const auto marathon = user.getOffers().getByType<UserOfferMaraphone>(UserOfferType::MARAPHONE);
    if (marathon && marathon->getRewardDay() > 0) {
        onIconClick(marathon, true);
    }
}

} // namespace rollgrave::model

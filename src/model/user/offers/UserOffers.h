#pragma once

#include "model/user/offers/UserOfferBankPosition.h"
#include "model/user/offers/UserOfferLT.h"
#include "model/user/offers/UserOfferMaraphone.h"

namespace rollgrave::model {

/// The player's running offers.
class UserOffers {
public:
    /// Creates, updates and ends the offers that the "action" object names, with "update offers" for each.
    void update(const Value& action);

    const std::vector<UserOfferPtr>& getAll() const { return offers_; }
    /// The first offer of the type, as the class of that type when one is named; null for none.
    template <typename Offer = UserOffer>
    std::shared_ptr<Offer> getByType(const UserOfferType& type) const {
        return std::dynamic_pointer_cast<Offer>(firstOf(type));
    }
    /// The available offers that stand in that side's panel, in panel order.
    std::vector<UserOfferPtr> getAllActive(int panelType) const;

    const std::vector<UserOfferPtr>& getNewOffers() const { return newOffers_; }
    bool isNewOffer(const UserOfferPtr& offer) const;
    void clearNewOffers() { newOffers_.clear(); }

    /// A levels-against-time offer that ends unclaimed outside a level opens its fail window.
    void removeOffer(UserOfferPtr offer);

private:
    UserOfferPtr firstOf(const UserOfferType& type) const;
    UserOfferPtr apply(int id, bool running, const Value& action);
    UserOfferPtr add(int id, const Value& action);

    std::vector<UserOfferPtr> offers_;
    std::vector<UserOfferPtr> newOffers_;
};

} // namespace rollgrave::model

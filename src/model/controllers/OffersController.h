#pragma once

#include "model/user/offers/UserOffer.h"

namespace rollgrave::model {

/// Decides which offer window opens at the start and when an offer's icon is tapped.
class OffersController {
public:
    /// A pushed reward alone; else one random start offer, and the marathon or the daily chests.
    void checkOnStart();
    /// Opens the offer's window once its artwork and the store's prices are there.
    void onIconClick(const UserOfferPtr& offer, bool queue = false);
    /// Opens the first of the offers that wants to be shown when new.
    void checkNewOffers(const std::vector<UserOfferPtr>& offers);

private:
    void showStartOffer();
    void showDailyReward();
};

} // namespace rollgrave::model

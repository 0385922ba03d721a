#pragma once

#include "core/ports/OptionalPort.h"
#include "model/ports/Art.h"

namespace rollgrave::model {

class Item;
class UserAdType;
class UserOfferLT;

/// Port: the running level, the flying rewards and the screen switches, as far as the model asks about them.
class Screens : public core::OptionalPort<Screens> {
public:
    /// Whether the running level's tutorial is handing over this boost.
    virtual bool isTutorOnBoost(const Item& /*boost*/) const { return false; }
    /// Records a completed rewarded advert in the running level's statistics, if a level runs.
    virtual void onAdWatched(const UserAdType& /*kind*/) {}

    /// Units already granted that are still flying to the HUD.
    virtual int getDroppedItemsCount(const Item& /*item*/) const { return 0; }
    /// Units shown as granted ahead of the answer.
    virtual int getFakeItemsCount(const Item& /*item*/) const { return 0; }

    virtual void toOfferArea(const std::shared_ptr<UserOfferLT>& /*offer*/) {}
    /// Floats the symbol "not_ad_text" with "no_ad_text" up from a clip that is on the stage: 200 units in 2 s, fading
    /// to alpha 0.3, and starting at least 20 units inside the screen.
    virtual void showNoAdInfoText(toolkit::Clip& /*anchor*/) {}
    /// Dispatches an event without data on the root container.
    virtual void dispatchOnRoot(const std::string& /*type*/) {}
};

} // namespace rollgrave::model

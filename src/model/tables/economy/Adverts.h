#pragma once

#include "model/tables/items/Drops.h"
#include "model/tables/items/Items.h"

namespace rollgrave::model {

/// The design of one advert kind; its id is that of the UserAdType.
class Advert {
public:
    Advert(const Value& row, const Items& items, const Drops& drops);

    int getId() const { return id_; }
    /// Views per day.
    int getCount() const { return count_; }
    int getStartLevel() const { return startLevel_; }
    /// An interstitial's chances let pass after each show; the ticket advert's multiplier.
    int getValue() const { return value_; }
    /// Whether a view is reported to install attribution.
    bool needAppsFlyerEvent() const { return attributed_; }
    bool onceInLevel() const { return onceInLevel_; }
    /// Milliseconds that an interstitial keeps away from a rewarded advert; 0 for no such rule.
    int getTimePastFromReward() const { return timePastFromReward_; }
    /// The price of taking the reward without watching.
    const std::optional<ItemCount>& getPrice() const { return price_; }
    /// The reward of one view, or null.
    const Drop* getDrop() const { return drop_; }
    /// Players whose highest payment weighs this much are spared the advert; 0 spares nobody.
    int getMinWeight() const { return minWeight_; }

private:
    int id_;
    int count_;
    int startLevel_;
    int value_;
    bool attributed_;
    bool onceInLevel_;
    int timePastFromReward_;
    int minWeight_;
    const Drop* drop_;
    std::optional<ItemCount> price_;
};

/// The table of advert kinds.
class Adverts : public Table<Advert> {
public:
    Adverts(const Value& table, const Items& items, const Drops& drops);
};

} // namespace rollgrave::model

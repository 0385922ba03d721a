/*
 * Turns each advert row into one entry, which points to its reward in the drop table, so that
 * table must be built first and outlive this one.
 */
#include "model/tables/economy/Adverts.h"

namespace rollgrave::model {

Advert::Advert(const Value& row, const Items& items, const Drops& drops)
    : id_(row["id"].toInt()), count_(row["cnt"].toInt()), startLevel_(row["slevel"].toInt()),
      value_(row["intst_pause"].toInt()), attributed_(row["af_ad_watched"].toInt() > 0),
      onceInLevel_(row["once_in_level"].toInt() > 0), timePastFromReward_(row["time_past_from_reward"].toInt()),
      minWeight_(row["min_weight"].toInt()), drop_(drops.resolve(row["drop"])) {
    // The price stays empty when the row names no item, and also when `makeCount` yields none.
    if (row["price_item"].truthy()) {
        price_ = items.makeCount(row["price_item"], row["price_item_cnt"]);
    }
}

Adverts::Adverts(const Value& table, const Items& items, const Drops& drops) {
    for (const auto& [key, row] : table) {
        rows_.emplace_back(row, items, drops);
    }
}

} // namespace rollgrave::model

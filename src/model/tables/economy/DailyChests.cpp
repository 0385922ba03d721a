/*
 * Builds the daily chests by looking up their two fixed ids, so rows under other keys are ignored.
 */
#include "model/tables/economy/DailyChests.h"

#include "core/log/Log.h"

#include <fmt/format.h>
#include <limits>

namespace rollgrave::model {

DailyChest::DailyChest(int id, const Value& row, const Drop* drop, ItemCount price)
    : id_(id), drop_(drop), timeToFree_(row["time"].toInt()), price_(price), startLevel_(row["slevel"].toInt()) {}

DailyChests::DailyChests(const Value& table, const Items& items, const Drops& drops) {
    for (const int id : {DailyChest::COMMON, DailyChest::EPIC}) {
        const Value& row = table[id];
        const Drop* drop = drops.resolve(row["drop"]);
        // The price is left empty when there is no drop, so the single test below covers both.
        const auto price = drop ? items.makeCount(row["price_item"], row["price_item_cnt"]) : std::nullopt;
        if (price) {
            rows_.emplace_back(id, row, drop, *price);
        } else {
            core::logE(fmt::format("daily chest {} has no drop or no price", id));
        }
    }
}

// With both chests present this is the start level of chest 1; with either missing it is the
// largest int.
int DailyChests::getMinLevel() const {
    return getChest1() && getChest2() ? getChest1()->getStartLevel() : std::numeric_limits<int>::max();
}

} // namespace rollgrave::model

/*
 * Maps levels to prizes by the key of each row, not by its "id" field, and leaves out rows whose
 * drop does not resolve.
 */
#include "model/tables/economy/TankPrizes.h"

#include "model/Fields.h"

namespace rollgrave::model {

TankPrizes::TankPrizes(const Value& table, const Drops& drops) {
    for (const auto& [key, row] : table) {
        if (const Drop* drop = drops.resolve(row["drop"])) {
            prizes_.try_emplace(parseId(key), row, drop);
        }
    }
}

const TankPrize* TankPrizes::getTankByLevelId(int levelId) const {
    const auto found = prizes_.find(levelId);
    return found == prizes_.end() ? nullptr : &found->second;
}

} // namespace rollgrave::model

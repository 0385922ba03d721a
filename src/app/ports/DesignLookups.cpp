#include "app/ports/DesignLookups.h"

#include "model/user/progress/UserLevels.h"
#include "model/user/shop/Shop.h"
#include "model/user/shop/UserBankItem.h"

#include <fmt/format.h>

namespace rollgrave::app {
namespace {

/// Building the tables must not change the player's level group, which only an adopted design may.
Value withoutGroup(const Value& design) {
    Value tables = design;
    tables.erase("next_grp");
    return tables;
}

/// The areas that a player can reach: the map's first ones in map order, up to the first that cannot be played.
std::vector<const model::Area*> reachableAreas(const model::Areas& areas) {
    std::vector<const model::Area*> reachable;
    for (const model::Area& area : areas.getAll()) {
        if (!area.isEnabled()) {
            break;
        }
        reachable.push_back(&area);
    }
    return reachable;
}

} // namespace

DesignLookups::DesignLookups(const Value& design) : tables_(withoutGroup(design)) {}

std::string DesignLookups::problemInMap() const {
    const std::vector<model::Area>& areas = tables_.getAreas().getAll();
    // A new player starts in the first area of the map, and everybody plays on in the first one not yet finished.
    if (areas.empty()) {
        return "areas: the map has no area";
    }
    if (!areas.front().isEnabled()) {
        return fmt::format("areas {}: the map starts with an area that cannot be played", areas.front().getId());
    }
    for (const model::Area* area : reachableAreas(tables_.getAreas())) {
        if (area->getFromLevel() < 1 || area->getToLevel() < area->getFromLevel()) {
            return fmt::format("areas {}: its levels run from {} to {}", area->getId(), area->getFromLevel(),
                               area->getToLevel());
        }
    }
    return {};
}

std::string DesignLookups::problemInPurchases() const {
    const model::Items& items = tables_.getItems();
    for (const auto& [key, row] : tables_.getShop()) {
        // A row that names no item is passed over by the shop.
        if (row["item"].truthy() && !model::Shop::positionOf(row, items)) {
            return fmt::format("shop {}: a purchase would grant nothing, or take what is not known", key);
        }
    }
    for (const auto& [key, row] : tables_.getBank()) {
        if (!model::UserBankItem(row, items, tables_.getDrops()).isSellable()) {
            return fmt::format("bank {}: a purchase would grant nothing", key);
        }
    }
    for (const int id : {model::DailyChest::COMMON, model::DailyChest::EPIC}) {
        const model::DailyChest* chest = tables_.getDailyChests().getChestById(id);
        if (!chest || chest->getPrice().getCount() < 0 || !chest->getDrop()->grantsAnything()) {
            return fmt::format("daily_chests {}: the chest cannot be sold for its price and its reward", id);
        }
    }
    return {};
}

std::string DesignLookups::problemInLevels(const core::LevelRecords& levels) const {
    // The map offers every level of an area that can be played, and its boss once those are won.
    for (const model::Area& area : tables_.getAreas().getAll()) {
        if (!area.isEnabled()) {
            continue;
        }
        for (int level = area.getFromLevel(); level <= area.getToLevel(); ++level) {
            if (!levels.has(level)) {
                return fmt::format("areas {}: its level {} has no record", area.getId(), level);
            }
        }
        if (const model::Boss* boss = area.getBoss(); boss && !levels.has(boss->getBossLevel())) {
            return fmt::format("areas {}: its boss stands on level {}, which the level table lacks", area.getId(),
                               boss->getBossLevel());
        }
    }
    const std::vector<const model::Area*> reachable = reachableAreas(tables_.getAreas());
    if (reachable.empty()) {
        return {};
    }
    // Winning a level leads to the next one that the table holds, so a level missing on the way stops every player
    // there.
    const int last = reachable.back()->getToLevel();
    if (!levels.has(1)) {
        return "level 1: the first level of the map has no record";
    }
    for (int level = 1; level < last; ++level) {
        if (model::UserLevels::getLevelAfter(level, levels) == level) {
            return fmt::format("level {}: the map goes on to it, and the level table lacks it", level + 1);
        }
    }
    for (const model::Area* area : reachable) {
        // The boss is offered once the area's levels are behind the player.
        if (area->getBoss() && model::UserLevels::getLevelAfter(area->getToLevel(), levels) == area->getToLevel()) {
            return fmt::format("areas {}: its boss is never offered, for the level table ends at level {}",
                               area->getId(), area->getToLevel());
        }
    }
    return {};
}

} // namespace rollgrave::app

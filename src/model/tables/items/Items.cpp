/*
 * Builds the item table with its lookups, and converts item lists to and from text and server
 * maps. The lookups hold pointers into rows_, so the constructor adds every row before it takes
 * the first address, and rows_ must not grow afterwards. The static parsers take their items from
 * the table in core::Game's static data, so that has to be loaded before they are called.
 */
#include "model/tables/items/Items.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "model/Fields.h"
#include "model/tables/StaticData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fmt/format.h>

namespace rollgrave::model {

Items::Items(const Value& table) {
    for (const auto& [key, row] : table) {
        rows_.emplace_back(row);
    }
    // Ids are mostly small and few lie between them, so those below a bound that the rows set are a position each.
    const auto dense = static_cast<std::int64_t>(rows_.size()) * 8 + 64;
    // With 100 rows the bound is 864: id 863 becomes a position, while 864 and negative ids go to
    // the map. A later row with the same id replaces the earlier one.
    for (const Item& item : rows_) {
        if (item.getId() >= 0 && item.getId() < dense) {
            const auto position = static_cast<std::size_t>(item.getId());
            // Grows only as far as the highest such id, never shrinks, and leaves null at the ids
            // that no row has.
            denseIds_.resize(std::max(denseIds_.size(), position + 1));
            denseIds_[position] = &item;
        } else {
            byId_[item.getId()] = &item;
        }
        // The key is a view of the string inside the item itself, so it stays valid only as long
        // as that row stays in place.
        lastByModelId_[item.getModelId()] = &item;
    }
    money_ = special(ItemModel::MONEY);
    energy_ = special(ItemModel::ENERGY);
    noAds_ = special("item_no_ads");
}

// An id past the end of denseIds_ but under the constructor's bound is looked up in the map, isn't
// found there and gives null.
const Item* Items::getById(int id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < denseIds_.size()) {
        return denseIds_[static_cast<std::size_t>(id)];
    }
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

const Item* Items::getByModelId(std::string_view modelId) const {
    return find([modelId](const Item& item) { return item.getModelId() == modelId; });
}

std::vector<const Item*> Items::getByType(std::string_view type) const {
    return filter([type](const Item& item) { return item.getType() == type; });
}

const Item* Items::getFirstByType(std::string_view type) const {
    return find([type](const Item& item) { return item.getType() == type; });
}

std::optional<ItemCount> Items::makeCount(const Value& id, const Value& count) const {
    if (const Item* item = getById(id.toInt())) {
        return ItemCount(item, count.toInt());
    }
    core::logE("item not found " + id.textOr());
    return std::nullopt;
}

std::vector<const Item*> Items::getBoostsInGame() const {
    std::vector boosts{getBoostRemoveBottomRow(), getBoostDecCounter(), getBoostAddBalls()};
    // A boost that the table doesn't list comes back as null from its getter, so callers get a
    // shorter list and need no null check.
    std::erase(boosts, nullptr);
    return boosts;
}

std::string Items::getItemsForServer(const ItemList& list) {
    std::string text;
    for (const ItemCount& entry : list) {
        // The separator goes before each entry but the first: two of item 5 and one of item 7 give
        // "5:2|7:1", and an empty list gives an empty text.
        text += fmt::format("{}{}:{}", text.empty() ? "" : "|", entry.getItem()->getId(), entry.getCount());
    }
    return text;
}

ItemList Items::parseItemCount(std::string_view text) {
    const Items& items = core::Game::getStaticData().getItems();
    ItemList list;
    for (const std::string& piece : split(text, "|")) {
        const auto fields = split(piece, ":");
        // A list that the player's state keeps can name an item that a later design has dropped: the entry is left
        // out, and the count that the player holds stays where it is.
        if (const Item* item = items.getById(Value(fields.front()).toInt())) {
            list.emplace_back(item, intAt(fields, 1));
        } else {
            // plain: a player may hold what the design no longer lists, which is kept
            core::log("item not found " + fields.front());
        }
    }
    return list;
}

std::optional<ItemCount> Items::parseOne(const Value& text) {
    // A falsy value skips the parsing and gives none. Of several pairs the first with a known item
    // counts: if 9 is unknown, "9:1|5:2" gives two of item 5.
    const ItemList list = text.truthy() ? parseItemCount(text.toText()) : ItemList();
    return list.empty() ? std::nullopt : std::optional(list.front());
}

ItemList Items::getItemsFromServerDrop(const Value& drop) {
    const Items& items = core::Game::getStaticData().getItems();
    ItemList list;
    for (const auto& [key, count] : drop) {
        if (const Item* item = items.getById(parseId(key))) {
            list.emplace_back(item, count.toInt());
        } else {
            core::logE(fmt::format("unknown Item id in drop {}", key));
        }
    }
    return list;
}

const Item* Items::special(std::string_view modelId) const {
    const auto found = lastByModelId_.find(modelId);
    return found == lastByModelId_.end() ? nullptr : found->second;
}

} // namespace rollgrave::model

/*
 * Rolls reward tables and tells what they can hold. A roll enters through `getDrop`, which checks
 * the bound once, and then alternates between `roll` and `grant` for as long as entries name
 * further drops. The listing methods walk the same entries without drawing, some with nested drops
 * and some without. The constructor sets neither the entries nor the bound, so both must be in
 * place before a drop is used.
 */
#include "model/tables/items/Drop.h"

#include "core/log/Log.h"
#include "model/Fields.h"
#include "model/tables/WeightedPick.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_map>

namespace rollgrave::model {

Drop::Drop(int id, const Value& row) : id_(id), modelId_(row["#id"].textOr()), condition_(row["condition"].textOr()) {}

std::optional<ItemList> Drop::getDrop() const {
    // The bound counts nested drops too, so this one check covers the whole roll and `grant` can
    // call `roll` on them directly.
    if (mostRolled_ > MOST_ROLLED) {
        core::logE(fmt::format("drop {} may grant more than one roll can hold, so it grants nothing", id_));
        return std::nullopt;
    }
    return roll();
}

std::optional<ItemList> Drop::roll() const {
    ItemList won;
    if (condition_ == "AND") {
        // Most such drops grant each of their few entries: room for them spares the list its growing.
        constexpr std::size_t MOST_RESERVED = 8;
        won.reserve(std::min(entries_.size(), MOST_RESERVED));
        // One draw serves all entries, so they are not independent: a draw of 30 grants entries of
        // 50 and 30 percent but not one of 20.
        const double draw = runtime().random().next() * 100;
        for (const DropItem& entry : entries_) {
            if (entry.percent >= draw) {
                grant(entry, won);
            }
        }
        return won;
    }
    if (condition_ == "OR" && !entries_.empty()) {
        // Percents act as weights here and need not add up to 100. With weights 1 and 3 and a
        // random number of 0.5 the draw is 2, so the second entry wins, as the sums are 1 and 4.
        grant(*pickWeighted(entries_, &DropItem::percent), won);
        return won;
    }
    // None means that the drop cannot be rolled; a roll that wins nothing returns an empty list
    // instead.
    return std::nullopt;
}

ItemList Drop::getItems() const {
    ItemList items;
    for (const DropItem& entry : entries_) {
        if (entry.item) {
            items.emplace_back(entry.item, entry.count);
        }
    }
    return items;
}

// Duplicates are kept, and each entry has the percent of its own drop, not multiplied by that of
// the entry leading there.
std::vector<DropItem> Drop::getAllDropItems() const {
    std::vector<DropItem> all;
    for (const DropItem& entry : entries_) {
        if (entry.item) {
            all.push_back(entry);
        } else if (entry.drop) {
            std::ranges::copy(entry.drop->getAllDropItems(), std::back_inserter(all));
        }
    }
    return all;
}

// The findings depend on `counts`, so the map lives for one call only.
bool Drop::grantsAnything(const std::function<bool(const Item&)>& counts) const {
    // No drop leads back to itself, so what is found of this one is not kept: only the nested ones are met again.
    std::unordered_map<const Drop*, bool> known;
    return mostRolled_ <= MOST_ROLLED && reachesGrant(counts, known);
}

bool Drop::grantsAnything(const std::function<bool(const Item&)>& counts,
                          std::unordered_map<const Drop*, bool>& known) const {
    // A drop that may walk too much grants nothing at all. Each nested drop is judged once, for one may be listed by
    // many, down to a depth at which every way down would be far too many to walk.
    if (mostRolled_ > MOST_ROLLED) {
        return false;
    }
    if (const auto found = known.find(this); found != known.end()) {
        return found->second;
    }
    const bool any = reachesGrant(counts, known);
    known[this] = any;
    return any;
}

bool Drop::reachesGrant(const std::function<bool(const Item&)>& counts,
                        std::unordered_map<const Drop*, bool>& known) const {
    const auto grants = [&](const DropItem& entry) {
        if (entry.item) {
            return entry.count > 0 && (!counts || counts(*entry.item));
        }
        return entry.drop && entry.drop->grantsAnything(counts, known);
    };
    const auto reached = [](const DropItem& entry) { return entry.percent > 0; };
    bool any = false;
    // This mirrors `pickWeighted`: when all weights are 0 the draw is 0 too, and the first entry's
    // sum already reaches it.
    if (condition_ == "OR" && !entries_.empty() && std::ranges::none_of(entries_, reached)) {
        any = grants(entries_.front());
    } else if (condition_ == "AND" || condition_ == "OR") {
        any = std::ranges::any_of(entries_, [&](const DropItem& entry) { return reached(entry) && grants(entry); });
    }
    return any;
}

ItemList Drop::getAllItemsCount(bool needBase, bool needOther) const {
    ItemList items;
    for (const DropItem& entry : getAllDropItems()) {
        const bool wanted = entry.item->isBase() ? needBase : needOther;
        // Counts are not added up: an item listed with 5 and later with 10 appears once, with 5.
        if (wanted && std::ranges::find(items, entry.item, &ItemCount::getItem) == items.end()) {
            items.emplace_back(entry.item, entry.count);
        }
    }
    return items;
}

// The two flags are opposites here: true gives only the base items, false only the others.
std::vector<const Item*> Drop::getAllItems(bool needBase) const {
    std::vector<const Item*> items;
    std::ranges::transform(getAllItemsCount(needBase, !needBase), std::back_inserter(items), &ItemCount::getItem);
    return items;
}

std::vector<const Drop*> Drop::getDrops() const {
    std::vector<const Drop*> drops;
    for (const DropItem& entry : entries_) {
        if (entry.drop) {
            drops.push_back(entry.drop);
        }
    }
    return drops;
}

// Names only the items listed directly, without their counts; nested drops do not show.
std::string Drop::getDescription() const {
    std::string text;
    for (const ItemCount& entry : getItems()) {
        text += (text.empty() ? "" : ",\n") + entry.getItem()->getName();
    }
    return text;
}

void Drop::grant(const DropItem& entry, ItemList& won) const {
    if (entry.item) {
        won.emplace_back(entry.item, entry.count);
    } else if (entry.drop) {
        // A nested drop that cannot be rolled adds nothing, and what was won so far stands.
        std::ranges::copy(entry.drop->roll().value_or(ItemList()), std::back_inserter(won));
    }
}

} // namespace rollgrave::model

#pragma once

#include "model/tables/items/ItemCount.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

namespace rollgrave::model {

/// One entry of a drop: an item with a count, or a further drop. Both are null when it names nothing that exists.
struct DropItem {
    const Item* item = nullptr;
    const Drop* drop = nullptr;
    int count = 0;
    double percent = 0;
};

/// A reward table. The on-device server rolls it; screens show what it holds.
class Drop {
public:
    Drop(int id, const Value& row);

    int getId() const { return id_; }
    const std::string& getModelId() const { return modelId_; }

    /// The most entries that one roll walks, nested drops included, so it bounds both the time of a roll and the
    /// length of what it grants. Saturates just above `MOST_ROLLED`.
    static constexpr std::int64_t MOST_ROLLED = 100'000;

    /// One roll. "AND" grants every entry whose percent reaches a single draw; "OR" grants one entry, by weight.
    /// None for any other condition, for an "OR" drop without entries, and for a drop that could walk more than
    /// `MOST_ROLLED` entries in one roll.
    std::optional<ItemList> getDrop() const;
    /// How many entries one roll may walk at most, nested drops included, up to just above `MOST_ROLLED`.
    std::int64_t getMostRolled() const { return mostRolled_; }
    /// The entries that name an item, unrolled.
    ItemList getItems() const;

    const std::vector<DropItem>& getDropItems() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }
    /// The item entries of this drop and of the drops nested in it.
    std::vector<DropItem> getAllDropItems() const;
    /// Whether some roll can grant an item that `counts` (every item, when empty): an entry that a roll can reach, here
    /// or in a drop that it names, of a known item and a count. An "AND" roll reaches an entry of a percent above 0; an
    /// "OR" roll one of a weight above 0, or its first entry when none has one. An entry of 0 percent comes only with a
    /// draw of exactly 0, which no purchase can count on.
    bool grantsAnything(const std::function<bool(const Item&)>& counts = {}) const;
    /// The first entry of each item, nested drops included; the flags select the soft currency and everything else.
    ItemList getAllItemsCount(bool needBase, bool needOther) const;
    std::vector<const Item*> getAllItems(bool needBase = false) const;
    std::vector<const Drop*> getDrops() const;
    std::string getDescription() const;

private:
    friend class Drops;

    std::optional<ItemList> roll() const;
    /// `known` holds what was found of the drops judged so far.
    bool grantsAnything(const std::function<bool(const Item&)>& counts,
                        std::unordered_map<const Drop*, bool>& known) const;
    /// The same, for a drop that may be rolled, without looking up or keeping what was found of it.
    bool reachesGrant(const std::function<bool(const Item&)>& counts,
                      std::unordered_map<const Drop*, bool>& known) const;
    void grant(const DropItem& entry, ItemList& won) const;

    int id_;
    std::string modelId_;
    std::string condition_;
    std::vector<DropItem> entries_;
    std::int64_t mostRolled_ = 0;
};

} // namespace rollgrave::model

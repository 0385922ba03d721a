#include "model/tables/items/Drops.h"

#include "core/log/Log.h"
#include "model/Fields.h"
#include "model/tables/items/Items.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <unordered_map>

namespace rollgrave::model {

namespace {

/// Where the walk over the drops stands with one of them.
enum class Walk : std::uint8_t { NotYet, Under, Done };

} // namespace

Drops::Drops(const Value& table, const Items& items) : Drops(table, &items) {}

Drops::Drops(const Value& table, const Items* items) {
    // Every drop exists before any is filled, because entries may name drops that stand later in the table.
    for (const auto& [key, row] : table) {
        rows_.emplace_back(parseId(key), row);
    }
    std::unordered_map<int, const Drop*> byId;
    for (const Drop& drop : rows_) {
        byId.try_emplace(drop.getId(), &drop);
    }
    auto drop = rows_.begin();
    for (const auto& [key, row] : table) {
        fill(*drop++, row, items, byId);
    }
    cutCycles();
}

std::optional<int> Drops::findCycle(const Value& table) {
    return Drops(table, nullptr).cycle_;
}

std::optional<int> Drops::findTooLarge(const Value& table) {
    const Drops drops(table, nullptr);
    const auto tooLarge =
        std::ranges::find_if(drops.rows_, [](const Drop& drop) { return drop.mostRolled_ > Drop::MOST_ROLLED; });
    return tooLarge == drops.rows_.end() ? std::nullopt : std::optional<int>(tooLarge->getId());
}

const Drop* Drops::getByModelId(std::string_view modelId) const {
    return find([modelId](const Drop& drop) { return drop.getModelId() == modelId; });
}

const Drop* Drops::resolve(const Value& id) const {
    const Drop* drop = !id.isNone() ? getById(id.toInt()) : nullptr;
    if (!drop && id.truthy()) {
        core::logE("drop not found " + id.toText());
    }
    return drop;
}

void Drops::fill(Drop& drop, const Value& row, const Items* items, const std::unordered_map<int, const Drop*>& byId) {
    for (const auto& [position, reference] : row["it"]) {
        const auto fields = split(reference.textOr(), ":");
        DropItem entry{.count = row["cnt"][position].toInt(), .percent = numberOf(row["prc"][position])};
        if (fields.front() == "items") {
            entry.item = items ? items->getById(intAt(fields, 1)) : nullptr;
        } else if (fields.front() == "drops") {
            const auto nested = byId.find(intAt(fields, 1));
            entry.drop = nested == byId.end() ? nullptr : nested->second;
        }
        if (items && !entry.item && !entry.drop) {
            // plain: the design may name what it no longer has, and the drop grants the rest
            core::log(fmt::format("drop {} has the unusable entry {}", drop.getId(), reference.textOr()));
        }
        drop.entries_.push_back(entry);
    }
}

void Drops::countMostRolled(Drop& drop) {
    // Called once the drops below are counted. "AND" may roll every nested drop, "OR" one of them. The sum stops just
    // above the bound, so that drops which double at each step cannot wrap it.
    constexpr std::int64_t ceiling = Drop::MOST_ROLLED + 1;
    std::int64_t nested = 0;
    for (const DropItem& entry : drop.entries_) {
        if (entry.drop) {
            nested = drop.condition_ == "AND" ? std::min(ceiling, nested + entry.drop->mostRolled_)
                                              : std::max(nested, entry.drop->mostRolled_);
        }
    }
    drop.mostRolled_ = std::min(ceiling, static_cast<std::int64_t>(drop.entries_.size()) + nested);
}

void Drops::cutCycles() {
    // A single walk over every entry, depth first: an entry that leads to a drop whose walk has not ended closes a
    // cycle, which a roll would follow for ever. Drops that are reached again by another way are not walked again.
    std::vector<Walk> walks(rows_.size(), Walk::NotYet);
    const auto indexOf = [this](const Drop* drop) { return static_cast<std::size_t>(drop - rows_.data()); };
    struct Step {
        std::size_t drop;
        std::size_t entry;
    };
    std::vector<Step> path;
    for (std::size_t start = 0; start < rows_.size(); ++start) {
        if (walks[start] != Walk::NotYet) {
            continue;
        }
        walks[start] = Walk::Under;
        path.push_back({start, 0});
        while (!path.empty()) {
            Drop& drop = rows_[path.back().drop];
            if (path.back().entry == drop.entries_.size()) {
                countMostRolled(drop);
                walks[path.back().drop] = Walk::Done;
                path.pop_back();
                continue;
            }
            DropItem& entry = drop.entries_[path.back().entry++];
            if (!entry.drop) {
                continue;
            }
            const std::size_t nested = indexOf(entry.drop);
            if (walks[nested] == Walk::Under) {
                core::logE(
                    fmt::format("drop {} leads back to itself through drop {}", entry.drop->getId(), drop.getId()));
                cycle_ = cycle_.value_or(entry.drop->getId());
                entry.drop = nullptr;
            } else if (walks[nested] == Walk::NotYet) {
                walks[nested] = Walk::Under;
                path.push_back({nested, 0});
            }
        }
    }
}

} // namespace rollgrave::model

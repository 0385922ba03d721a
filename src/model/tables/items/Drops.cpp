#include "model/tables/items/Drops.h"

#include "core/log/Log.h"
#include "model/Fields.h"
#include "model/tables/items/Items.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

bool leadsTo(const Drop& from, const Drop& target) {
    return &from == &target ||
           std::ranges::any_of(from.getDrops(), [&target](const Drop* nested) { return leadsTo(*nested, target); });
}

} // namespace

Drops::Drops(const Value& table, const Items& items) {
    // Every drop exists before any is filled, because entries may name drops that stand later in the table.
    for (const auto& [key, row] : table) {
        rows_.emplace_back(parseId(key), row);
    }
    auto drop = rows_.begin();
    for (const auto& [key, row] : table) {
        fill(*drop++, row, items);
    }
}

const Drop* Drops::getByModelId(std::string_view modelId) const {
    return find([modelId](const Drop& drop) { return drop.getModelId() == modelId; });
}

const Drop* Drops::resolve(const Value& id) const {
    const Drop* drop = !id.isNone() ? getById(id.toInt()) : nullptr;
    if (!drop && id.truthy()) {
        core::log("drop not found " + id.toText());
    }
    return drop;
}

void Drops::fill(Drop& drop, const Value& row, const Items& items) {
    for (const auto& [position, reference] : row["it"]) {
        const auto fields = split(reference.textOr(), ":");
        DropItem entry{.count = row["cnt"][position].toInt(), .percent = numberOf(row["prc"][position])};
        if (fields.front() == "items") {
            entry.item = items.getById(intAt(fields, 1));
        } else if (fields.front() == "drops") {
            // A drop that contains itself could be rolled for ever.
            const Drop* nested = getById(intAt(fields, 1));
            entry.drop = nested && !leadsTo(*nested, drop) ? nested : nullptr;
        }
        if (!entry.item && !entry.drop) {
            core::log(fmt::format("drop {} has the unusable entry {}", drop.getId(), reference.textOr()));
        }
        drop.entries_.push_back(entry);
    }
}

} // namespace rollgrave::model

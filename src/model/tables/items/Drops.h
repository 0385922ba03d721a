#pragma once

#include "model/tables/Table.h"
#include "model/tables/items/Drop.h"

#include <optional>
#include <unordered_map>

namespace rollgrave::model {

class Items;

/// The table of all reward tables.
class Drops : public Table<Drop> {
public:
    static constexpr std::string_view DROP_MAPEND = "drop_mapend";

    /// An entry that would close a cycle is cut, so that every roll ends.
    Drops(const Value& table, const Items& items);

    /// A drop of the "drops" table whose entries lead back to it, or none.
    static std::optional<int> findCycle(const Value& table);
    /// A drop of the "drops" table of which one roll could walk more than `Drop::MOST_ROLLED` entries, or none.
    static std::optional<int> findTooLarge(const Value& table);

    const Drop* getByModelId(std::string_view modelId) const;
    /// The drop that a row's field names: null for a missing field, and null with a log line for an unknown id.
    const Drop* resolve(const Value& id) const;

private:
    /// Without items, only the entries that name drops are filled.
    Drops(const Value& table, const Items* items);

    void fill(Drop& drop, const Value& row, const Items* items, const std::unordered_map<int, const Drop*>& byId);
    void cutCycles();
    static void countMostRolled(Drop& drop);

    std::optional<int> cycle_;
};

} // namespace rollgrave::model

#pragma once

#include "model/tables/Table.h"
#include "model/tables/items/Drop.h"

namespace rollgrave::model {

class Items;

/// The table of all reward tables.
class Drops : public Table<Drop> {
public:
    static constexpr std::string_view DROP_MAPEND = "drop_mapend";

    Drops(const Value& table, const Items& items);

    const Drop* getByModelId(std::string_view modelId) const;
    /// The drop that a row's field names: null for a missing field, and null with a log line for an unknown id.
    const Drop* resolve(const Value& id) const;

private:
    void fill(Drop& drop, const Value& row, const Items& items);
};

} // namespace rollgrave::model

#pragma once

#include "engine/base/Value.h"
#include "packer/tables/Cell.h"

#include <map>

namespace rollgrave::packer {

/// The design data while it is being built: the tables so far, and where each row was written.
/// Lookups fail with the cell's place, so a row can only refer to what exists.
class Design {
public:
    struct Goods {
        int item;
        int count;
    };

    static std::string fileOf(std::string_view table) { return fmt::format("tables/{}.table", table); }

    const Value& data() const { return data_; }
    const Value& table(std::string_view name) const { return data_[name]; }
    Place placeOf(const std::string& table, const std::string& key) const;

    void addTable(const std::string& table) { data_.set(table, Value::object()); }
    /// Refuses a key or a name ("#id") that the table already has.
    void addRow(const std::string& table, const std::string& key, Value row, const Place& place);

    /// The key of the row with that name, if any.
    std::optional<int> findNamed(std::string_view table, std::string_view name) const;
    int named(std::string_view table, const Cell& name) const;
    /// The id in the cell, which must be a key of the table.
    int existing(std::string_view table, const Cell& id) const;

    /// "5 Ticket".
    Goods goods(const Cell& cell) const;
    /// Fills a drop's "it", "cnt" and "prc" from entries such as "5 Ticket, one_boost 50%".
    void readEntries(const Cell& cell, Value& drop) const;
    /// The id of the drop that the cell names, or of a new one made from the entries that it lists.
    int reward(const Cell& cell);

private:
    Value data_ = Value::object();
    std::map<std::pair<std::string, std::string>, Place> places_;
};

} // namespace rollgrave::packer

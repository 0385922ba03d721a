#pragma once

#include "engine/base/Value.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rollgrave::test {

/// The design with `count` copies of its shop and bank rows under new ids from 100,000, taking turns among the rows.
inline Value withMoreRows(Value design, int count) {
    std::vector<std::pair<std::string, Value>> rows;
    for (const char* table : {"shop", "bank"}) {
        for (const auto& [id, row] : design[table]) {
            rows.emplace_back(table, row);
        }
    }
    for (int id = 100'000; id < 100'000 + count; ++id) {
        const auto& [table, row] = rows[static_cast<std::size_t>(id) % rows.size()];
        Value copy = row;
        copy.set("id", id);
        design.edit(table).set(id, std::move(copy));
    }
    return design;
}

} // namespace rollgrave::test

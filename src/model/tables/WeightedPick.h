#pragma once

#include "engine/runtime/Runtime.h"

#include <functional>
#include <vector>

namespace rollgrave::model {

/// Draws one entry by weight; the earlier entry wins a tie, so the first wins when all weights are 0.
/// Null only for an empty list.
template <typename Entry, typename Weight>
const Entry* pickWeighted(const std::vector<Entry>& entries, Weight weight) {
    if (entries.empty()) {
        return nullptr;
    }
    double total = 0;
    for (const Entry& entry : entries) {
        total += std::invoke(weight, entry);
    }
    const double draw = runtime().random().next() * total;
    double sum = 0;
    for (const Entry& entry : entries) {
        sum += std::invoke(weight, entry);
        if (sum >= draw) {
            return &entry;
        }
    }
    return &entries.back();
}

} // namespace rollgrave::model

#pragma once

#include <cmath>
#include <nlohmann/json.hpp>

namespace rollgrave::packer {

/// A symbol description or a skeleton while it is being put together.
using Document = nlohmann::ordered_json;

/// Without the digits that no eye could tell.
inline double rounded(double value) {
    return std::round(value * 1e4) / 1e4 + 0.0;
}

/// What the game would assume anyway only makes it load longer.
inline void setUnlessUsual(Document& record, const char* key, double value, double usual) {
    if (rounded(value) != usual) {
        record[key] = rounded(value);
    }
}

} // namespace rollgrave::packer

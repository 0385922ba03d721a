#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

/// Reads the numbers in the attributes of atlas and font descriptions.
namespace rollgrave::inline engine {

inline double readNumber(const Value& attributes, std::string_view name, double fallback = 0) {
    const double number = attributes[name].toNumber();
    return std::isfinite(number) ? number : fallback;
}

inline Rect readRect(const Value& attributes) {
    return {readNumber(attributes, "x"), readNumber(attributes, "y"), readNumber(attributes, "width"),
            readNumber(attributes, "height")};
}

} // namespace rollgrave::inline engine

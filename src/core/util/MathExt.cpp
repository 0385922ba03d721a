/*
 * Compares lists, builds straight-line functions and searches for dense runs of values, all
 * without state.
 */
#include "core/util/MathExt.h"

#include <algorithm>

namespace rollgrave::core::MathExt {

bool areEqual(const Value& first, const Value& second) {
    const auto isMatchedIn = [](const Value& other) {
        return [&other](const Value::Entry& entry) { return entry.value.looselyEquals(other[entry.key]); };
    };
    // Checked in both directions, so that an entry found in only one of the lists is compared as
    // well.
    return first.length() == second.length() && std::ranges::all_of(first, isMatchedIn(second)) &&
           std::ranges::all_of(second, isMatchedIn(first));
}

double clamp(double value, double min, double max) {
    // `std::clamp` has undefined behaviour for crossed bounds, hence the check before it.
    if (min > max) {
        throw std::invalid_argument("minimum should be smaller than maximum.");
    }
    return std::clamp(value, min, max);
}

std::function<double(double)> line(double x1, double y1, double x2, double y2) {
    // `x1` and `x2` must differ, as the slope divides by their distance.
    return [x1, y1, slope = (y2 - y1) / (x2 - x1)](double x) { return (x - x1) * slope + y1; };
}

std::function<double(double)> clampLine(double x1, double y1, double x2, double y2) {
    // A falling line throws when the function is called, not when it is built.
    return [y1, y2, unclamped = line(x1, y1, x2, y2)](double x) { return clamp(unclamped(x), y1, y2); };
}

bool isCountInInterval(std::size_t count, double interval, std::span<const double> values) {
    for (std::size_t first = 0; count > 0 && first + count <= values.size(); ++first) {
        // Comparing only the ends of each window requires ascending values. In 0, 5, 6, 7 three
        // values fit an interval of 2, from 5 to 7.
        if (values[first + count - 1] - values[first] <= interval) {
            return true;
        }
    }
    return false;
}

} // namespace rollgrave::core::MathExt

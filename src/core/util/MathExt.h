#pragma once

#include "engine/base/Numbers.h"
#include "engine/runtime/Runtime.h"

#include <functional>
#include <span>

/// Small pieces of arithmetic.
namespace rollgrave::core::MathExt {

constexpr double getRadians(double degrees) {
    return degrees * PI / 180;
}
constexpr double getDegrees(double radians) {
    return radians / PI * 180;
}
/// Both ends included.
constexpr bool isBetween(double value, double min, double max) {
    return min <= value && value <= max;
}
constexpr double getLengthQuad(double x1, double y1, double x2, double y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}
inline double getLength(double x1, double y1, double x2, double y2) {
    return std::sqrt(getLengthQuad(x1, y1, x2, y2));
}

/// Uniform, both ends included.
inline int getRandom(int min, int max) {
    return runtime().random().integer(min, max);
}

/// None of an empty list.
template <class List>
std::optional<typename List::value_type> getRandomFromArray(const List& list) {
    if (list.empty()) {
        return std::nullopt;
    }
    return list[static_cast<std::size_t>(getRandom(0, static_cast<int>(list.size()) - 1))];
}

/// Whether two lists are loosely equal, entry by entry.
bool areEqual(const Value& first, const Value& second);

/// Throws `std::invalid_argument` when `min` is above `max`.
double clamp(double value, double min, double max);

/// The straight line through two points, as y of x.
std::function<double(double)> line(double x1, double y1, double x2, double y2);
/// The same, clamped to [y1, y2]; so it must not fall.
std::function<double(double)> clampLine(double x1, double y1, double x2, double y2);

/// Whether some `count` consecutive values span at most `interval`.
bool isCountInInterval(std::size_t count, double interval, std::span<const double> values);

} // namespace rollgrave::core::MathExt

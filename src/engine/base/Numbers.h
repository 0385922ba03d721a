#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

/// The conversions between numbers and texts that files, answers and displays agree on.
namespace rollgrave::inline engine {

inline constexpr double PI = std::numbers::pi;

/// Decimal or "0x" hexadecimal, with white space around it allowed. Blank text is 0, anything else NaN.
double parseNumber(std::string_view text);

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "NaN", "Infinity".
std::string formatNumber(double number);

/// Cuts towards zero and wraps to 32 bits; NaN and the infinities are 0.
int wrapToInt(double number);

/// Cuts towards zero and stops at the ends of the range; NaN is 0.
std::int64_t saturateToInt64(double number);

/// The game's one rounding rule: halves go up, also below zero.
inline double roundHalfUp(double number) {
    return std::floor(number + 0.5);
}
inline int roundToInt(double number) {
    return wrapToInt(roundHalfUp(number));
}

} // namespace rollgrave::inline engine

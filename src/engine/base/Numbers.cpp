/*
 * Converts between doubles, texts and integers without depending on the locale. Parsing reports
 * bad text as NaN rather than by an exception. The integer conversions deal with values out of
 * range before they cast, because such a cast from a double is undefined.
 */
#include "engine/base/Numbers.h"

#include "engine/base/Text.h"

#include <charconv>
#include <limits>

namespace rollgrave::inline engine {

double parseNumber(std::string_view text) {
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    const double sign = text[0] == '-' ? -1 : 1;
    if (text[0] == '-' || text[0] == '+') {
        text.remove_prefix(1);
    }
    if (text == "Infinity") {
        return sign * std::numeric_limits<double>::infinity();
    }
    // Keeps out what `from_chars` would accept by itself, such as "inf", "nan" or the second sign
    // of "--5"; a lone sign ends here too.
    if (text.empty() || (text[0] != '.' && (text[0] < '0' || text[0] > '9'))) {
        return NOT_A_NUMBER;
    }
    const char* const end = text.data() + text.size();
    if (text.starts_with("0x") || text.starts_with("0X")) {
        std::uint64_t whole = 0;
        const auto result = std::from_chars(text.data() + 2, end, whole, 16);
        return result.ec == std::errc() && result.ptr == end ? sign * static_cast<double>(whole) : NOT_A_NUMBER;
    }
    double number = 0;
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be consumed, so "12px" is NaN.
    return result.ec == std::errc() && result.ptr == end ? sign * number : NOT_A_NUMBER;
}

std::string formatNumber(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero also comes here; `to_chars` would write it as "-0".
    if (number == 0) {
        return "0";
    }
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    char buffer[48];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), number,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    // `to_chars` writes at least two exponent digits: 1e-7 comes out as "1e-07" and becomes
    // "1e-7".
    return replaceAll(std::string_view(buffer, result.ptr), "e-0", "e-");
}

int wrapToInt(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    // The remainder fits 64 bits, and the last cast keeps its low 32: 3000000000 becomes
    // -1294967296.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::int64_t saturateToInt64(double number) {
    if (std::isnan(number)) {
        return 0;
    }
    // 2^63 is exact as a double, while the largest 64-bit integer is not, so the comparison uses
    // the former.
    if (std::abs(number) >= 0x1p63) {
        return number > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(number);
}

} // namespace rollgrave::inline engine

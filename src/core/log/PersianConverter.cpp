#include "core/log/PersianConverter.h"

#include <array>
#include <string_view>

namespace rollgrave::core::PersianConverter {

std::optional<std::string> convert(std::string text) {
    // In UTF-8 each digit takes two bytes, and only the second counts up from zero's.
    constexpr std::array<std::string_view, 2> ZEROS{"\u06F0", "\u0660"};
    if (text.empty()) {
        return std::nullopt;
    }
    for (const std::string_view zero : ZEROS) {
        for (std::size_t at = text.find(zero[0]); at < text.size() - 1; at = text.find(zero[0], at + 1)) {
            const int digit = text[at + 1] - zero[1];
            if (digit >= 0 && digit <= 9) {
                text.replace(at, zero.size(), std::to_string(digit));
            }
        }
    }
    return text;
}

} // namespace rollgrave::core::PersianConverter

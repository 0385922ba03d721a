/*
 * Turns the locale's position in `LANGUAGES` into a row and the enum's value into a column, so the
 * table must keep both orders.
 */
#include "core/text/BuiltInTexts.h"

#include <algorithm>

namespace rollgrave::core {

std::string_view builtInText(BuiltInText text, std::string_view locale) {
    const auto* found = std::ranges::find(LANGUAGES, locale);
    if (found == LANGUAGES.end()) {
        found = std::ranges::find(LANGUAGES, "en");
    }
    return BUILT_IN_TEXTS[static_cast<std::size_t>(found - LANGUAGES.begin())][static_cast<std::size_t>(text)];
}

} // namespace rollgrave::core

#pragma once

#include "core/text/Languages.h"

#include <array>
#include <string_view>

namespace rollgrave::core {

/// The texts that show before any language table has loaded, such as when none could be. The build bakes them in from
/// content/texts/built_in.texts, which gives each in every language of `LANGUAGES`; one that is missing stops it.
enum class BuiltInText { NoInternet, NoInternetButton, LoadFailed };

/// Their keys in the texts, in the order of `BuiltInText`.
inline constexpr std::array<std::string_view, 3> BUILT_IN_KEYS{"no_internet_text", "no_internet_btn", "load_failed"};

using BuiltInTable = std::array<std::array<std::string_view, BUILT_IN_KEYS.size()>, LANGUAGES.size()>;

/// By language in the order of `LANGUAGES`, then in the order of `BuiltInText`. Made by the build.
extern const BuiltInTable BUILT_IN_TEXTS;

/// The text in `locale`, or in English for a locale that the game is not translated into.
std::string_view builtInText(BuiltInText text, std::string_view locale);

} // namespace rollgrave::core

#pragma once

#include "packer/core/Step.h"

#include <array>

namespace rollgrave::packer {

/// The order in which a source line gives its translations.
constexpr std::array<std::string_view, 8> TEXT_LOCALES{"en", "ru", "fr", "de", "it", "es", "pt", "pl"};

struct TranslatedText {
    Place place;
    std::array<std::string, TEXT_LOCALES.size()> translations;
};

using TextsByKey = std::map<std::string, TranslatedText>;

/// Adds the texts of one file. Fails on a key that is taken, a missing translation or differing placeholders.
void readTexts(const std::vector<Line>& lines, TextsByKey& texts);

/// Makes the eight language tables "lang_<locale>.amf" from the ".texts" files of the folder "texts".
void planTexts(Plan& plan);

} // namespace rollgrave::packer

#pragma once

#include "core/text/Languages.h"
#include "packer/core/Step.h"

#include <array>

namespace rollgrave::packer {

/// The order in which a source line gives its translations: English, then the other languages in their own order.
constexpr auto TEXT_LOCALES = [] {
    std::array<std::string_view, core::LANGUAGES.size()> locales{"en"};
    size_t next = 1;
    for (const std::string_view locale : core::LANGUAGES) {
        if (locale != "en") {
            locales.at(next++) = locale;
        }
    }
    return locales;
}();

struct TranslatedText {
    Place place;
    std::array<std::string, TEXT_LOCALES.size()> translations; ///< In the order of `TEXT_LOCALES`.

    const std::string& in(std::string_view locale) const;
};

using TextsByKey = std::map<std::string, TranslatedText>;

/// The line that opens every texts file and names the order of its translations: "# key: en ~ ru ~ ...".
std::string keyLine();
/// Fails unless `source`, the text of `file`, opens with `keyLine()`.
void checkKeyLine(const std::string& file, std::string_view source);

/// Adds the texts of one file. Fails on a key that is taken, a missing translation or differing placeholders, naming
/// every faulty text of the file at once.
void readTexts(const std::vector<Line>& lines, TextsByKey& texts);

/// Makes a language table "lang_<locale>.amf" for each language from the ".texts" files of the folder "texts". Names
/// every faulty text of every file at once.
void planTexts(Plan& plan);

} // namespace rollgrave::packer

/*
 * Reads the translated texts and packs them into a table for each language, and packs the text
 * boxes into a file of their own. A source line is joined with its continuations, cut at the first
 * colon into key and translations, checked, and added to a map that all texts files share. Each
 * level gathers its faults and raises them at its end, so one run names the faulty texts of all
 * files, and nothing is written while one is left.
 */
#include "packer/texts/Texts.h"

#include "engine/base/Amf3.h"
#include "engine/base/Json.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fmt/ranges.h>
#include <span>

namespace rollgrave::packer {
namespace {

constexpr char BETWEEN_LANGUAGES = '~';
constexpr char BETWEEN_VARIANTS = '|';

/// A line that starts with "~" goes on with the text above it.
std::vector<Line> joinContinuations(const std::vector<Line>& lines) {
    std::vector<Line> joined;
    for (const Line& line : lines) {
        // The joined text keeps the place of its first line, which is where its faults are
        // reported. A "~" line with nothing above it stays alone and fails later, as "~" cannot be
        // part of a key.
        if (line.text.starts_with(BETWEEN_LANGUAGES) && !joined.empty()) {
            joined.back().text += line.text;
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

// The digits that follow an "@" in one variant: "@1 of @2" gives 1 and 2. An "@" before anything
// else is plain text, and so is one at the very end, which the loop's bound leaves out.
std::set<char> placeholdersOf(const Place& place, std::string_view locale, std::string_view variant) {
    std::set<char> digits;
    for (size_t at = variant.find('@'); at < variant.size() - 1; at = variant.find('@', at + 1)) {
        const char digit = variant[at + 1];
        if (std::isdigit(static_cast<unsigned char>(digit)) != 0 && !digits.insert(digit).second) {
            fail(place, "the '{}' text has @{} twice, but only the first is filled in", locale, digit);
        }
    }
    return digits;
}

void checkVariants(const TranslatedText& text) {
    // Empty until the first variant has been read, which is not the same as a first variant
    // without placeholders: that one asks all others to have none either.
    std::optional<std::set<char>> expected;
    for (size_t index = 0; index < TEXT_LOCALES.size(); ++index) {
        const std::string_view locale = TEXT_LOCALES[index];
        for (const std::string& variant : split(text.translations[index], BETWEEN_VARIANTS)) {
            if (trim(variant).empty()) {
                fail(text.place, "the '{}' text is empty or has an empty variant", locale);
            }
            const std::set<char> placeholders = placeholdersOf(text.place, locale, variant);
            // Holds across variants and languages alike: if English is "@1 day|@1 days", a
            // translation without @1 fails. Order within a text is free, since sets are compared.
            if (expected && placeholders != *expected) {
                fail(text.place, "the placeholders of the '{}' text differ from those of the first", locale);
            }
            expected = placeholders;
        }
    }
}

TranslatedText readTranslations(const Place& place, std::string_view source) {
    const std::vector<std::string> given = split(source, BETWEEN_LANGUAGES);
    // One translation serves all languages. From two up, a short list cannot be told from a shared
    // one, so the languages left over are named: with two given, those from the third on.
    if (given.size() > 1 && given.size() < TEXT_LOCALES.size()) {
        fail(place, "{} translations, so none in {}; give one for all languages, or one each for {}", given.size(),
             fmt::join(std::span(TEXT_LOCALES).subspan(given.size()), " "), fmt::join(TEXT_LOCALES, " "));
    }
    if (given.size() > TEXT_LOCALES.size()) {
        fail(place, "{} translations; give one for all languages, or one each for {}", given.size(),
             fmt::join(TEXT_LOCALES, " "));
    }
    TranslatedText text{place, {}};
    for (size_t index = 0; index < TEXT_LOCALES.size(); ++index) {
        // With one translation the index is always 0, and with a full list it is the language's
        // own. Trimming comes first, so that quotes stand at the very ends when they are taken
        // off.
        text.translations[index] = unquote(trim(given[index % given.size()]));
    }
    checkVariants(text);
    return text;
}

// Spaces are refused, so "key : text" fails for the space before its colon. The parameter is
// unsigned because isalnum is undefined for negative characters, such as UTF-8 bytes where char is
// signed.
bool isTextKey(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
    });
}

/// Each `texts/boxes/<language>.json`, which `playtest` writes from the windows, by its language.
Value readTextBoxes(Job& job) {
    Value boxes = Value::object();
    SourceFaults faults;
    for (const std::string& file : job.list("texts/boxes", ".json")) {
        faults.collect([&] {
            // The language is the file name without its extension: "texts/boxes/en.json" gives
            // "en".
            const std::string language = std::filesystem::path(file).stem().string();
            if (std::ranges::find(TEXT_LOCALES, language) == TEXT_LOCALES.end()) {
                fail(Place{file, 1}, "'{}' is no language of the game; they are {}", language,
                     fmt::join(TEXT_LOCALES, " "));
            }
            const std::optional<Value> table = tryParseJson(job.read(file));
            if (!table || !table->isObject()) {
                fail(Place{file, 1}, "the boxes of a language are a JSON object of keys");
            }
            boxes.set(language, *table);
        });
    }
    faults.raise();
    return boxes;
}

} // namespace

std::string keyLine() {
    return fmt::format("# key: {}", fmt::join(TEXT_LOCALES, fmt::format(" {} ", BETWEEN_LANGUAGES)));
}

void checkKeyLine(const std::string& file, std::string_view source) {
    // The comparison is exact, so a trailing space or carriage return counts as a difference. A
    // source without a line break is compared whole.
    const std::string_view first = source.substr(0, source.find('\n'));
    if (first != keyLine()) {
        fail(Place{file, 1}, "a texts file opens with the line of its languages' order, \"{}\"", keyLine());
    }
}

const std::string& TranslatedText::in(std::string_view locale) const {
    // An unknown locale gives the index one past the end, for which at() throws instead of reading
    // beyond the array.
    return translations.at(static_cast<size_t>(std::ranges::find(TEXT_LOCALES, locale) - TEXT_LOCALES.begin()));
}

void readTexts(const std::vector<Line>& lines, TextsByKey& texts) {
    SourceFaults faults;
    for (const Line& line : joinContinuations(lines)) {
        faults.collect([&] {
            // The first colon ends the key, so the translations may hold colons themselves.
            const size_t colon = line.text.find(':');
            const std::string key = line.text.substr(0, colon);
            if (colon == std::string::npos || !isTextKey(key)) {
                fail(line.place, "a text starts with its key and a colon");
            }
            TranslatedText text = readTranslations(line.place, line.text.substr(colon + 1));
            // The map may already hold the texts of other files, so a key must be unique across
            // all of them. On a clash the earlier text stays, and the message gives its place.
            const auto [entry, isNew] = texts.try_emplace(key, std::move(text));
            if (!isNew) {
                fail(line.place, "'{}' is already given at {}", key, entry->second.place.toString());
            }
        });
    }
    faults.raise();
}

void planTexts(Plan& plan) {
    plan.add("languages", [](Job& job) {
        TextsByKey texts;
        SourceFaults faults;
        for (const std::string& file : job.list("texts", ".texts")) {
            faults.collect([&] {
                const std::string source = job.read(file);
                checkKeyLine(file, source);
                // Reached after the key line has passed: with another order of languages, the
                // translations would land in the wrong tables.
                readTexts(readLines(file, source), texts);
            });
        }
        faults.raise();
        for (size_t index = 0; index < TEXT_LOCALES.size(); ++index) {
            Value table = Value::object();
            for (const auto& [key, text] : texts) {
                table.set(key, text.translations[index]);
            }
            job.write(fmt::format("lang_{}.amf", TEXT_LOCALES[index]), encodeAmf3(table));
        }
    });
    plan.add("text boxes", [](Job& job) { job.write("text_boxes.amf", encodeAmf3(readTextBoxes(job))); });
}

} // namespace rollgrave::packer

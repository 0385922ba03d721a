/*
 * Turns the built-in texts into C++ source that holds a table with a row for each language and a
 * column for each built-in key. The source carries bare literals without their keys, so a text is
 * known by its place alone, and both loops follow the order of the core's own lists. Faults are
 * gathered across the whole table and raised before any source is returned.
 */
#include "packer/texts/BuiltInSource.h"

#include "core/text/BuiltInTexts.h"

#include <fmt/ranges.h>

namespace rollgrave::packer {
namespace {

/// A C++ string literal of UTF-8 text, with the texts' "\n" as a line break.
std::string literalOf(std::string_view text) {
    std::string literal = "\"";
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        // The two characters \n in a text are already a C++ escape, so they pass through whole.
        // Any other backslash is doubled, or the compiler would read it as an escape.
        if (letter == '\\' && text.substr(at, 2) == "\\n") {
            literal += "\\n";
            ++at;
        } else if (letter == '\\' || letter == '"') {
            literal += {'\\', letter};
        } else if (static_cast<unsigned char>(letter) < ' ') {
            // Three octal digits are the longest such escape, so a digit after it stays text: a
            // tab before "5" gives \0115. The cast keeps UTF-8 bytes from counting as negative and
            // landing here.
            literal += fmt::format("\\{:03o}", static_cast<unsigned char>(letter));
        } else {
            literal += letter;
        }
    }
    return literal + "\"";
}

void checkShownAsItStands(const Place& place, std::string_view locale, std::string_view text) {
    if (text.find('|') != std::string_view::npos) {
        fail(place, "the '{}' text has variants, but a built-in text shows as it stands", locale);
    }
    // For an empty text size() - 1 wraps round to npos, which find returns too, so the loop ends
    // at once.
    for (size_t at = text.find('@'); at < text.size() - 1; at = text.find('@', at + 1)) {
        if (text[at + 1] >= '0' && text[at + 1] <= '9') {
            fail(place, "the '{}' text has @{}, but a built-in text is filled in with nothing", locale, text[at + 1]);
        }
    }
}

} // namespace

std::string writeBuiltInTexts(const std::string& file, const TextsByKey& texts) {
    SourceFaults faults;
    std::vector<std::string> rows;
    for (const std::string_view locale : core::LANGUAGES) {
        std::vector<std::string> row;
        for (const std::string_view key : core::BUILT_IN_KEYS) {
            const auto found = texts.find(std::string(key));
            if (found == texts.end()) {
                // Holds the column, so that later texts keep their places. The loop below reports
                // the key once, not once for each language.
                row.emplace_back("{}");
                continue;
            }
            faults.collect([&] { checkShownAsItStands(found->second.place, locale, found->second.in(locale)); });
            row.push_back(literalOf(found->second.in(locale)));
        }
        rows.push_back(fmt::format("    {{{{ // {}\n        {},\n    }}}},\n", locale, fmt::join(row, ",\n        ")));
    }
    for (const std::string_view key : core::BUILT_IN_KEYS) {
        if (!texts.contains(std::string(key))) {
            faults.collect([&] { fail({file, 0}, "'{}' is missing, but the game has it built in", key); });
        }
    }
    faults.raise();
    return fmt::format("// Made by the build from content/{}: edit that instead.\n\n"
                       "#include \"core/text/BuiltInTexts.h\"\n\n"
                       "namespace rollgrave::core {{\n\n"
                       "const BuiltInTable BUILT_IN_TEXTS{{{{\n{}}}}};\n\n"
                       "}} // namespace rollgrave::core\n",
                       file, fmt::join(rows, ""));
}

} // namespace rollgrave::packer

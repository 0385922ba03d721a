#pragma once

#include "packer/core/SourceError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::packer {

/// One line of a hand-written source file, with the lines indented under it.
struct Line {
    Place place;
    std::string text;               ///< Without indentation and trailing blanks.
    std::vector<std::string> words; ///< Filled by `readOutline` only. Quoted words keep their quotes.
    std::vector<Line> children;     ///< Filled by `readOutline` only.

    /// These fail with the line's place when the word is missing or is no number.
    const std::string& word(size_t index) const;
    double number(size_t index) const;
};

/// The lines of a file that are neither blank nor a comment ("#" alone, or followed by a space).
std::vector<Line> readLines(const std::string& file, std::string_view text);

/// The lines of a file as a tree by indentation, split into words. A lone "#" ends a line.
std::vector<Line> readOutline(const std::string& file, std::string_view text);

/// Splits at blanks outside "quotes" and {braces}, up to a lone "#".
std::vector<std::string> splitWords(const Place& place, std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);

/// The word without its quotes, if it has any.
std::string unquote(std::string_view word);

struct Option {
    std::string key;
    std::string value; ///< Without quotes.
};
/// The two halves of a word of the form key=value.
std::optional<Option> toOption(std::string_view word);

/// The finite number that the whole word spells, such as "12", "-.5" or "+3".
std::optional<double> toNumber(std::string_view word);
double parseNumber(const Place& place, std::string_view word);

} // namespace rollgrave::packer

/*
 * Turns hand-written text into lines, trees of lines, words and numbers, and throws a SourceError
 * with the place when it cannot. Both readers start from the same pass, which drops blank lines
 * and comments but still counts them, so that line numbers match the file. An outline is then
 * nested by comparing indentations, and each line is split into words as it joins its block.
 */
#include "packer/core/SourceText.h"

#include <charconv>
#include <cmath>

namespace rollgrave::packer {
namespace {

// With the carriage return among the blanks, files with Windows line ends read the same.
constexpr std::string_view BLANKS = " \t\r";

struct IndentedLine {
    size_t indent;
    Line line;
};

std::vector<IndentedLine> readIndentedLines(const std::string& file, std::string_view text) {
    std::vector<IndentedLine> lines;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        ++number;
        const std::string_view content = trim(raw);
        // A hash right before another character is content, so a drawn row such as "#..#" is kept.
        if (!content.empty() && content != "#" && !content.starts_with("# ")) {
            // The indent is a count of characters: a tab weighs as much as one space.
            lines.push_back({raw.find_first_not_of(BLANKS), {{file, number}, std::string(content), {}, {}}});
        }
    }
    return lines;
}

// Reads the lines that share the indent of the one at `next`, which must exist, and leaves `next`
// at the first line further left. Deeper lines become children by recursion: indents 0, 2, 2, 0
// give two lines, the first with two children.
std::vector<Line> readBlock(std::vector<IndentedLine>& lines, size_t& next) {
    std::vector<Line> block;
    const size_t indent = lines[next].indent;
    while (next < lines.size() && lines[next].indent >= indent) {
        // With indents 0, 4, 2 the inner block ends at the 2, and the outer block, at 0, fails on
        // it here.
        if (lines[next].indent != indent) {
            fail(lines[next].line.place, "the indentation matches no line above");
        }
        Line& line = block.emplace_back(std::move(lines[next++].line));
        line.words = splitWords(line.place, line.text);
        if (next < lines.size() && lines[next].indent > indent) {
            line.children = readBlock(lines, next);
        }
    }
    return block;
}

} // namespace

const std::string& Line::word(size_t index) const {
    if (index >= words.size()) {
        fail(place, "something is missing after '{}'", words.empty() ? text : words.back());
    }
    return words[index];
}

double Line::number(size_t index) const {
    return parseNumber(place, word(index));
}

std::vector<Line> readLines(const std::string& file, std::string_view text) {
    std::vector<Line> lines;
    for (IndentedLine& indented : readIndentedLines(file, text)) {
        lines.push_back(std::move(indented.line));
    }
    return lines;
}

std::vector<Line> readOutline(const std::string& file, std::string_view text) {
    std::vector<IndentedLine> lines = readIndentedLines(file, text);
    if (lines.empty()) {
        return {};
    }
    // A block ends at the first line further left, so after an indented start a later line at 0
    // would be dropped silently.
    if (lines.front().indent != 0) {
        fail(lines.front().line.place, "the first line is indented");
    }
    size_t next = 0;
    return readBlock(lines, next);
}

std::vector<std::string> splitWords(const Place& place, std::string_view text) {
    std::vector<std::string> words;
    size_t at = text.find_first_not_of(BLANKS);
    while (at != std::string_view::npos) {
        const size_t start = at;
        for (; at < text.size() && BLANKS.find(text[at]) == std::string_view::npos; ++at) {
            // Jumps to the closing mark, and the loop then steps past it. The word goes on from
            // there, so key="a b" stays one word. Braces do not nest: the first closing one ends
            // the stretch.
            if (const char opening = text[at]; opening == '"' || opening == '{') {
                at = text.find(opening == '"' ? '"' : '}', at + 1);
                if (at == std::string_view::npos) {
                    fail(place, "{} is never closed", opening);
                }
            }
        }
        const std::string_view word = text.substr(start, at - start);
        if (word == "#") {
            break;
        }
        words.emplace_back(word);
        at = text.find_first_not_of(BLANKS, at);
    }
    return words;
}

// Yields one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string unquote(std::string_view word) {
    // The size check keeps a single quote mark from counting as both ends.
    const bool quoted = word.size() >= 2 && word.front() == '"' && word.back() == '"';
    return std::string(quoted ? word.substr(1, word.size() - 2) : word);
}

std::optional<Option> toOption(std::string_view word) {
    // A quote or brace before the first equals sign means that the sign is part of a value, so
    // "a=b" in quotes is no option, while key="a=b" is split after key.
    const size_t equals = word.find_first_of("=\"{");
    if (equals == std::string_view::npos || equals == 0 || word[equals] != '=') {
        return std::nullopt;
    }
    return Option{std::string(word.substr(0, equals)), unquote(word.substr(equals + 1))};
}

std::optional<double> toNumber(std::string_view word) {
    // std::from_chars takes a leading minus but no plus.
    if (word.starts_with('+')) {
        word.remove_prefix(1);
    }
    double number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // std::from_chars stops at the first character that does not fit, so "12px" leaves the pointer
    // short of the end. It also reads "inf" and "nan", which the last check turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

double parseNumber(const Place& place, std::string_view word) {
    const std::optional<double> number = toNumber(word);
    if (!number) {
        fail(place, "'{}' is not a number", word);
    }
    return *number;
}

} // namespace rollgrave::packer

/*
 * Splits, joins, trims and replaces text byte by byte, and changes case by way of code points.
 * Replacing everything is a split followed by a join. Changing case decodes the UTF-8, shifts the
 * letters found in a small table of ranges and encodes the result. The decoder never fails: it
 * puts a replacement character where a byte makes no sense and goes on with the next.
 */
#include "engine/base/Text.h"

#include <bit>

namespace rollgrave::inline engine {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Capitals from `first` to `last`, every `stride`-th, whose small letters lie `distance` above them.
struct CaseRange {
    char32_t first, last, stride, distance;

    // The stride picks the capitals where both cases alternate: from 0x100 in steps of 2, 0x102 is
    // a capital and 0x101 is not.
    bool holds(char32_t capital) const {
        return capital >= first && capital <= last && (capital - first) % stride == 0;
    }
};

// The Latin range stops at 0xD6 and resumes at 0xD8 because 0xD7 is the multiplication sign, which
// has no case.
constexpr CaseRange CASE_RANGES[] = {
    {'A', 'Z', 1, 32},    {0xC0, 0xD6, 1, 32},  {0xD8, 0xDE, 1, 32},   {0x100, 0x12E, 2, 1},  {0x139, 0x147, 2, 1},
    {0x14A, 0x176, 2, 1}, {0x179, 0x17D, 2, 1}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32},
};

std::string changeCase(std::string_view text, bool upper) {
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) {
        for (const CaseRange& range : CASE_RANGES) {
            // For upper case the candidate capital is tested: 0x44F - 32 = 0x42F is in the last
            // range. A letter below the distance wraps to a huge value, which no range holds.
            if (range.holds(upper ? letter - range.distance : letter)) {
                letter = upper ? letter - range.distance : letter + range.distance;
                break;
            }
        }
    }
    return encodeUtf8(letters);
}

/// Reads the code point that starts `text` and removes its bytes.
char32_t takeCodePoint(std::string_view& text) {
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    // The count of leading one bits is 0 for ASCII, 1 for a continuation byte, and the length of
    // the sequence for a lead byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    bool valid = length >= 2 && length <= 4 && length <= text.size();
    char32_t point = lead & (0xFFu >> (length + 1));
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (text[i] & 0xC0) == 0x80;
        point = point << 6 | (text[i] & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for zero, and surrogates. Testing `valid` first also
    // keeps lengths above 4 from indexing past the table.
    valid = valid && point >= SMALLEST_OF_LENGTH[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    // A bad sequence loses only its first byte: E2 82 41 gives two replacement characters and then
    // "A".
    text.remove_prefix(valid ? length : 1);
    return valid || length == 0 ? point : REPLACEMENT_CHARACTER;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 forever, so it is ruled out and the text stays one piece.
    // "a,,b" splits into "a", "" and "b".
    for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += pieces[i];
    }
    return joined;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    // The result is a view into the argument's memory and lives no longer than that.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    return join(split(text, part), replacement);
}

std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result(text);
    if (const auto at = text.find(part); at != text.npos) {
        result.replace(at, part.size(), replacement);
    }
    return result;
}

std::string toUpper(std::string_view text) {
    return changeCase(text, true);
}

std::string toLower(std::string_view text) {
    return changeCase(text, false);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += takeCodePoint(text);
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr unsigned LEAD_MARKS[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t point : codePoints) {
        // The number of continuation bytes: 0x20AC has two, so the lead is 0xE0 | 0x20AC >> 12 =
        // 0xE2, followed by 0x82 and 0xAC.
        const int trailing = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        text += static_cast<char>(LEAD_MARKS[trailing] | point >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
        }
    }
    return text;
}

} // namespace rollgrave::inline engine

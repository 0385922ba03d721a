/*
 * Parses the small notations of the design tables. The readings all rest on whole(), and the
 * compound ones first cut the text with pieces(), whose results keep the place of the cell, so
 * that a failure deep inside still points at the source line.
 */
#include "packer/tables/Cell.h"

#include <charconv>
#include <limits>
#include <map>

namespace rollgrave::packer {

int Cell::whole() const {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Text left over, as in "12a", is refused, and so are empty text and numbers too big for an
    // int.
    if (error != std::errc() || stop != end || number < 0) {
        fail(place, "'{}' is not a whole number", text);
    }
    return number;
}

int Cell::seconds() const {
    const std::map<char, int> units{{'m', 60}, {'h', 3600}, {'d', 86400}};
    const auto unit = text.empty() ? units.end() : units.find(text.back());
    if (unit == units.end()) {
        // Without a unit the number is already in seconds, and empty text fails here.
        return whole();
    }
    const int count = Cell{place, text.substr(0, text.size() - 1)}.whole();
    // Dividing first keeps the product from overflowing: "24855d" still fits an int, "24856d" does
    // not.
    if (count > std::numeric_limits<int>::max() / unit->second) {
        fail(place, "'{}' is too long a time", text);
    }
    return count * unit->second;
}

std::pair<int, int> Cell::range() const {
    if (text.find('-') == std::string::npos) {
        return {whole(), whole()};
    }
    const std::vector<Cell> ends = pieces('-', 2, "first-last");
    if (ends[0].whole() > ends[1].whole()) {
        fail(place, "the range '{}' runs backwards", text);
    }
    return {ends[0].whole(), ends[1].whole()};
}

std::vector<int> Cell::levels() const {
    constexpr int LONGEST_RANGE = 10000;
    std::vector<int> levels;
    for (const Cell& word : pieces(' ')) {
        const bool hasStep = word.text.find('/') != std::string::npos;
        const std::vector<Cell> halves = word.pieces('/', hasStep ? 2 : 1, "first-last/step");
        const auto [first, last] = halves[0].range();
        const int step = hasStep ? halves[1].whole() : 1;
        // The step is tested before anything is divided by it.
        if (step == 0 || last - first > LONGEST_RANGE) {
            fail(place, "'{}' is no usable range of levels", word.text);
        }
        // Counting steps keeps the last level within the range: "6-10/3" gives 6 and 9.
        for (int index = 0; index <= (last - first) / step; ++index) {
            levels.push_back(first + index * step);
        }
    }
    return levels;
}

std::vector<Cell> Cell::pieces(char separator) const {
    std::vector<Cell> cells;
    for (const std::string& piece : split(text, separator)) {
        if (!trim(piece).empty()) {
            cells.push_back({place, std::string(trim(piece))});
        }
    }
    return cells;
}

std::vector<Cell> Cell::pieces(char separator, size_t count, std::string_view form) const {
    std::vector<Cell> cells = pieces(separator);
    // Empty pieces are already gone, so "2--5" counts as two pieces and "-5" as one.
    if (cells.size() != count) {
        fail(place, "'{}' should read '{}'", text, form);
    }
    return cells;
}

} // namespace rollgrave::packer

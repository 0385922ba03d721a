#pragma once

#include "packer/core/SourceText.h"

namespace rollgrave::packer {

/// One cell of a design table, or a piece of one. Every reading fails with the place when the text does not fit.
struct Cell {
    Place place;
    std::string text;

    /// A whole number from 0 up.
    int whole() const;
    /// "90", "30m", "4h" or "2d".
    int seconds() const;
    /// Numbers and ranges: "16 41", "9-150", "6-150/3".
    std::vector<int> levels() const;
    /// "2-5", or one number for both ends.
    std::pair<int, int> range() const;

    /// The trimmed pieces between separators, without the empty ones.
    std::vector<Cell> pieces(char separator) const;
    /// Exactly `count` pieces; `form` shows the author what was expected.
    std::vector<Cell> pieces(char separator, size_t count, std::string_view form) const;
};

} // namespace rollgrave::packer

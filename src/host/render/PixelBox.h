#pragma once

#include <compare>

namespace rollgrave::host {

/// A rectangle of whole pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    auto operator<=>(const PixelBox&) const = default;
};

} // namespace rollgrave::host

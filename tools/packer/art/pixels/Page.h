#pragma once

#include "packer/art/pixels/Pixels.h"

#include <optional>

namespace rollgrave::packer {

/// Many pictures side by side on one texture.
struct Page {
    int width = 0;
    int height = 0; ///< Only as much as is used.
    std::vector<PixelRect> places;

    /// Finds each picture a place with `margin` free pixels on every side; none when they do not fit.
    static std::optional<Page> arrange(const std::vector<const Pixels*>& pictures, int width, int maxHeight,
                                       int margin);

    Pixels compose(const std::vector<const Pixels*>& pictures, int bleed) const;
};

} // namespace rollgrave::packer

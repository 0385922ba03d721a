#pragma once

#include "engine/display/texture/Bitmap.h"

namespace rollgrave::inline engine {

/// Which pixels of a picture are opaque enough to take a touch; one bit each.
class PixelHitMask {
public:
    static constexpr std::uint8_t LOWEST_HIT_ALPHA = 32;

    explicit PixelHitMask(const Bitmap& bitmap);

    /// In pixels of the picture; false outside it.
    bool isAlpha(double x, double y) const;

private:
    int width_;
    int height_;
    std::vector<bool> opaque_;
};

} // namespace rollgrave::inline engine

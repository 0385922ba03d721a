/*
 * Reduces a bitmap to one bit per pixel, row by row, and looks points up in it.
 */
#include "engine/display/texture/PixelHitMask.h"

namespace rollgrave::inline engine {

PixelHitMask::PixelHitMask(const Bitmap& bitmap)
    : width_(bitmap.width), height_(bitmap.height), opaque_(bitmap.pixels.size() / Bitmap::CHANNELS) {
    for (std::size_t pixel = 0; pixel < opaque_.size(); ++pixel) {
        // The fourth byte is alpha; 32 counts as a hit, 31 does not.
        opaque_[pixel] = bitmap.pixels[pixel * Bitmap::CHANNELS + 3] >= LOWEST_HIT_ALPHA;
    }
}

bool PixelHitMask::isAlpha(double x, double y) const {
    // Tested before the casts, which would truncate -0.5 to 0.
    const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
    return inside && opaque_[static_cast<std::size_t>(static_cast<int>(y) * width_ + static_cast<int>(x))];
}

} // namespace rollgrave::inline engine

/*
 * Reads and writes single pixels, with offsetOfPixel() as the one place that checks coordinates
 * and turns them into a byte offset.
 */
#include "engine/display/texture/Bitmap.h"

#include <fmt/format.h>
#include <stdexcept>

namespace rollgrave::inline engine {
namespace {

std::size_t offsetOfPixel(const Bitmap& bitmap, int x, int y) {
    // Checks x by itself because an x past the row's end would land in the next row: at width 10,
    // (12, 0) would hit (2, 1).
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
        throw std::out_of_range(fmt::format("no pixel ({}, {}) in {} x {}", x, y, bitmap.width, bitmap.height));
    }
    // At width 10, pixel (3, 2) is number 23 and starts at byte 92, with its alpha at 95. This
    // relies on pixels holding width * height * 4 bytes.
    return static_cast<std::size_t>(y * bitmap.width + x) * Bitmap::CHANNELS;
}

} // namespace

Bitmap Bitmap::filled(int width, int height, Color color, std::uint8_t alpha) {
    Bitmap bitmap{width, height, Bytes(static_cast<std::size_t>(width * height) * CHANNELS)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.setPixel(x, y, color, alpha);
        }
    }
    return bitmap;
}

Color Bitmap::colorAt(int x, int y) const {
    const std::size_t offset = offsetOfPixel(*this, x, y);
    return makeColor(pixels[offset], pixels[offset + 1], pixels[offset + 2]);
}

std::uint8_t Bitmap::alphaAt(int x, int y) const {
    return pixels[offsetOfPixel(*this, x, y) + 3];
}

void Bitmap::setPixel(int x, int y, Color color, std::uint8_t alpha) {
    const std::size_t offset = offsetOfPixel(*this, x, y);
    pixels[offset] = redOf(color);
    pixels[offset + 1] = greenOf(color);
    pixels[offset + 2] = blueOf(color);
    pixels[offset + 3] = alpha;
}

} // namespace rollgrave::inline engine

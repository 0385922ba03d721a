#pragma once

#include "engine/base/Bytes.h"
#include "engine/display/Color.h"

namespace rollgrave::inline engine {

/// Pixels in memory: red, green, blue and straight (not premultiplied) alpha, row by row from the top.
struct Bitmap {
    static constexpr std::size_t CHANNELS = 4;

    int width = 0;
    int height = 0;
    Bytes pixels;

    static Bitmap filled(int width, int height, Color color, std::uint8_t alpha = 255);

    /// The three accessors throw std::out_of_range outside the bitmap.
    Color colorAt(int x, int y) const;
    std::uint8_t alphaAt(int x, int y) const;
    void setPixel(int x, int y, Color color, std::uint8_t alpha = 255);
};

} // namespace rollgrave::inline engine

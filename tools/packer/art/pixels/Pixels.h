#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rollgrave::packer {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory, row by row from the top, with straight alpha.
struct Pixels {
    struct Rgba {
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), data(static_cast<size_t>(width * height)) {}

    Rgba& at(int x, int y) { return data[static_cast<size_t>(y * width + x)]; }
    const Rgba& at(int x, int y) const { return data[static_cast<size_t>(y * width + x)]; }

    /// The smallest rectangle around all that is visible; empty when nothing is.
    PixelRect visibleBounds() const;

    /// The part inside `area`, which is transparent where it reaches beyond the picture.
    Pixels crop(const PixelRect& area) const;

    /// Copies `source` to (x, y) and repeats its edge pixels `bleed` times around it.
    void paste(const Pixels& source, int x, int y, int bleed = 0);

    std::string toPng() const;
    std::string toJpeg() const;
};

} // namespace rollgrave::packer

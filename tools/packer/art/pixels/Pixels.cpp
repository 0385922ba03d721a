/*
 * Measures, copies and encodes pictures held in memory. crop is a paste into a new, transparent
 * picture, and paste clips to its target, so an area may reach past the edges.
 */
#include "packer/art/pixels/Pixels.h"

#include <algorithm>
#include <png.h>
#include <stb/stb_image_write.h>
#include <stdexcept>

namespace rollgrave::packer {

PixelRect Pixels::visibleBounds() const {
    // Starts inside out, so that right stays at 0 when nothing is visible. Right and bottom lie
    // one past the last visible pixel: a single one at (3, 5) gives {3, 5, 1, 1}.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).alpha > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Pixels Pixels::crop(const PixelRect& area) const {
    Pixels part(area.width, area.height);
    // An area starting at x = -1 puts the source at column 1 and leaves column 0 transparent.
    part.paste(*this, -area.x, -area.y);
    return part;
}

void Pixels::paste(const Pixels& source, int x, int y, int bleed) {
    // Without pixels there is no edge to repeat, and the clamps below would get an upper limit
    // under their lower one.
    if (source.data.empty()) {
        return;
    }
    for (int row = std::max(0, y - bleed); row < std::min(height, y + source.height + bleed); ++row) {
        const int sourceRow = std::clamp(row - y, 0, source.height - 1);
        for (int column = std::max(0, x - bleed); column < std::min(width, x + source.width + bleed); ++column) {
            // Replaces the target pixel without blending. With x = 10, a source 5 wide and a bleed
            // of 2, columns 8 to 16 are written; 8 takes source column 0 and 16 takes column 4.
            at(column, row) = source.at(std::clamp(column - x, 0, source.width - 1), sourceRow);
        }
    }
}

std::string Pixels::toPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST; // Unfiltered rows are the quickest to load, too.
    // An upper limit for the buffer; writing sets `size` to the bytes really used, and the string
    // is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, data.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string Pixels::toJpeg() const {
    constexpr int QUALITY = 93;
    std::string bytes;
    // Called repeatedly with pieces of the file, which are appended in turn. The encoder ignores
    // the alpha channel.
    const auto collect = [](void* target, void* chunk, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(chunk), static_cast<size_t>(size));
    };
    if (!stbi_write_jpg_to_func(collect, &bytes, width, height, sizeof(Rgba), data.data(), QUALITY)) {
        throw std::runtime_error("cannot encode a JPEG");
    }
    return bytes;
}

} // namespace rollgrave::packer

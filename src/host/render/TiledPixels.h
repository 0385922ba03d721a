#pragma once

#include "engine/display/texture/Picture.h"
#include "host/render/PixelBox.h"

namespace rollgrave::host {

/// A part of a picture at a lower resolution.
struct Patch {
    int stepX = 1; ///< pixels of the picture for each of the patch, across
    int stepY = 1;
    PixelBox box; ///< in the reduced pixels; beyond the picture, its edge repeats

    auto operator<=>(const Patch&) const = default;
};

/// A picture's pixels in compressed tiles: a fraction of their size, yet any part is quick to get at.
class TiledPixels {
public:
    /// A damaged file gives a transparent picture.
    TiledPixels(const Picture& picture, const PictureCodec& codec);

    /// Averages the picture down. The colours are premultiplied by their alpha.
    Bytes read(const Patch& patch) const;

private:
    /// Continues the picture downwards.
    void append(const Bitmap& rows);
    /// The box must lie inside the picture.
    Bytes unpack(const PixelBox& box) const;

    int width_;
    int height_;
    std::vector<std::vector<char>> tiles_; ///< row by row; none when the file is damaged
};

} // namespace rollgrave::host

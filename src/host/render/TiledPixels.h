#pragma once

#include "engine/display/texture/Picture.h"
#include "host/render/PixelBox.h"

#include <array>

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

    /// Pixels are told apart from emptiness in square cells, whose side is this at level 0 and doubles at each level.
    static constexpr int CELL_SIDE = 4;
    static constexpr int CELL_LEVELS = 5;

    int width() const { return width_; }
    int height() const { return height_; }

    /// Averages the picture down. The colours are premultiplied by their alpha.
    Bytes read(const Patch& patch) const;
    static int cellSide(int level) { return CELL_SIDE << level; }
    /// Whether the cell of that level holds a pixel that is not wholly transparent. Cells are counted from the top
    /// left; those beyond the picture hold nothing.
    bool holdsVisible(int level, int column, int row) const;

private:
    /// Continues the picture downwards.
    void append(const Bitmap& rows);
    /// The box must lie inside the picture.
    Bytes unpack(const PixelBox& box) const;

    /// A grid of cells, row by row.
    struct Cells {
        int columns = 0;
        int rows = 0;
        std::vector<bool> visible;
    };

    /// Marks the cells of level 0 that hold a visible pixel of `rows`, which start at `top`.
    void markCells(const Bitmap& rows, int top);
    /// Each level's cell holds four of the level below.
    void gatherLevels();

    int width_;
    int height_;
    int rowsAppended_ = 0;
    std::vector<std::vector<char>> tiles_; ///< row by row; none when the file is damaged
    std::array<Cells, CELL_LEVELS> levels_;
};

} // namespace rollgrave::host

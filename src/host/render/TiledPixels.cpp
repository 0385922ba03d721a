/*
 * Keeps a picture as 64 by 64 tiles, each packed with LZ4, beside grids that tell which cells hold
 * anything visible. The constructor feeds bands of rows to append, which marks the finest cells
 * and packs the tiles, and gatherLevels then derives the coarser grids. For a patch, read works
 * out which source pixels it needs, unpack restores the tiles under them, and read averages the
 * result. Tiles are found by position alone, so bands must arrive from the top down, each but the
 * last a whole number of tiles high.
 */
#include "host/render/TiledPixels.h"

#include "host/render/PngBands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <lz4.h>

namespace rollgrave::host {
namespace {

constexpr int TILE_SIDE = 64;
constexpr int TILE_BYTES = TILE_SIDE * TILE_SIDE * Bitmap::CHANNELS;
using Tile = std::array<char, TILE_BYTES>;

// Widens before multiplying, so the byte count may pass the range of int; the pixel count itself
// must still fit one.
std::size_t bytesOf(int pixelCount) {
    return static_cast<std::size_t>(pixelCount) * Bitmap::CHANNELS;
}

/// For each pixel along one axis of a patch, the `step` pixels of the picture that it averages.
std::vector<int> sourcesOf(int first, int end, int step, int pictureSize) {
    // The list is ascending and holds `step` entries for each patch pixel. With first -1, end 1,
    // step 2 and a picture of 5, the sources -2, -1, 0, 1 become 0, 0, 0, 1.
    std::vector<int> sources;
    for (int source = first * step; source < end * step; ++source) {
        sources.push_back(std::clamp(source, 0, pictureSize - 1));
    }
    return sources;
}

} // namespace

TiledPixels::TiledPixels(const Picture& picture, const PictureCodec& codec)
    : width_(picture.width()), height_(picture.height()) {
    for (int level = 0; level < CELL_LEVELS; ++level) {
        Cells& cells = levels_[static_cast<std::size_t>(level)];
        // Rounded up, so a partly filled cell at the right or bottom edge is counted too.
        cells.columns = (width_ + cellSide(level) - 1) / cellSide(level);
        cells.rows = (height_ + cellSide(level) - 1) / cellSide(level);
        cells.visible.assign(static_cast<std::size_t>(cells.columns * cells.rows), false);
    }
    if (!readPngBands(picture.file(), TILE_SIDE, [this](const Bitmap& band) { append(band); })) {
        // Bands read before the failure have already left tiles, a row count and marks. They must
        // go before the whole picture is appended from row 0, or its tiles would lie at the wrong
        // indices. The coarser levels are still untouched here.
        tiles_.clear();
        rowsAppended_ = 0;
        std::fill(levels_[0].visible.begin(), levels_[0].visible.end(), false);
        if (const std::optional<Bitmap> whole = picture.decode(&codec)) {
            append(*whole);
        }
    }
    // Must follow the last append, since it reads the finished marks of level 0.
    gatherLevels();
}

bool TiledPixels::holdsVisible(int level, int column, int row) const {
    const Cells& cells = levels_[static_cast<std::size_t>(level)];
    if (column < 0 || row < 0 || column >= cells.columns || row >= cells.rows) {
        return false;
    }
    return cells.visible[static_cast<std::size_t>(row * cells.columns + column)];
}

void TiledPixels::markCells(const Bitmap& rows, int top) {
    Cells& cells = levels_[0];
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* line = &rows.pixels[bytesOf(y * rows.width)];
        const auto first = static_cast<std::size_t>((top + y) / CELL_SIDE * cells.columns);
        for (int x = 0; x < rows.width; ++x) {
            if (line[bytesOf(x) + 3] != 0) {
                cells.visible[first + static_cast<std::size_t>(x / CELL_SIDE)] = true;
                // For x = 5 this gives 7, and the loop's own increment moves on to 8, the start of
                // the next cell.
                x = (x / CELL_SIDE + 1) * CELL_SIDE - 1; // the rest of the cell can add nothing
            }
        }
    }
}

void TiledPixels::gatherLevels() {
    // Levels go upwards because each reads the one before. Where that one has an odd number of
    // columns or rows, holdsVisible answers false for the absent neighbour.
    for (int level = 1; level < CELL_LEVELS; ++level) {
        Cells& cells = levels_[static_cast<std::size_t>(level)];
        for (int row = 0; row < cells.rows; ++row) {
            for (int column = 0; column < cells.columns; ++column) {
                cells.visible[static_cast<std::size_t>(row * cells.columns + column)] =
                    holdsVisible(level - 1, 2 * column, 2 * row) || holdsVisible(level - 1, 2 * column + 1, 2 * row) ||
                    holdsVisible(level - 1, 2 * column, 2 * row + 1) ||
                    holdsVisible(level - 1, 2 * column + 1, 2 * row + 1);
            }
        }
    }
}

void TiledPixels::append(const Bitmap& rows) {
    markCells(rows, rowsAppended_);
    rowsAppended_ += rows.height;
    // One buffer serves for each tile in turn, so a tile cut short by the picture's edge keeps old
    // bytes in its unused part. Unpack does not copy them, as its box ends at the picture's edge.
    Tile tile{};
    std::array<char, LZ4_COMPRESSBOUND(TILE_BYTES)> packed;
    for (int top = 0; top < rows.height; top += TILE_SIDE) {
        for (int left = 0; left < rows.width; left += TILE_SIDE) {
            for (int y = 0; y < std::min(TILE_SIDE, rows.height - top); ++y) {
                std::memcpy(&tile[bytesOf(y * TILE_SIDE)], &rows.pixels[bytesOf((top + y) * rows.width + left)],
                            bytesOf(std::min(TILE_SIDE, rows.width - left)));
            }
            const int size = LZ4_compress_default(tile.data(), packed.data(), TILE_BYTES, packed.size());
            tiles_.emplace_back(packed.begin(), packed.begin() + size);
        }
    }
}

Bytes TiledPixels::unpack(const PixelBox& box) const {
    Bytes pixels(bytesOf(box.width() * box.height()));
    if (tiles_.empty()) {
        return pixels;
    }
    const int tilesAcross = (width_ + TILE_SIDE - 1) / TILE_SIDE;
    Tile tile;
    // Starts at the tile that contains the box's corner: a top of 70 begins at 64. Each tile
    // touched is unpacked whole, then just its overlap with the box is copied.
    for (int top = box.top / TILE_SIDE * TILE_SIDE; top < box.bottom; top += TILE_SIDE) {
        for (int left = box.left / TILE_SIDE * TILE_SIDE; left < box.right; left += TILE_SIDE) {
            const auto& packed = tiles_.at(static_cast<std::size_t>(top / TILE_SIDE * tilesAcross + left / TILE_SIDE));
            LZ4_decompress_safe(packed.data(), tile.data(), static_cast<int>(packed.size()), TILE_BYTES);
            const int x = std::max(left, box.left);
            const std::size_t rowSize = bytesOf(std::min(left + TILE_SIDE, box.right) - x);
            for (int y = std::max(top, box.top); y < std::min(top + TILE_SIDE, box.bottom); ++y) {
                std::memcpy(&pixels[bytesOf((y - box.top) * box.width() + x - box.left)],
                            &tile[bytesOf((y - top) * TILE_SIDE + x - left)], rowSize);
            }
        }
    }
    return pixels;
}

Bytes TiledPixels::read(const Patch& patch) const {
    const std::vector<int> columns = sourcesOf(patch.box.left, patch.box.right, patch.stepX, width_);
    const std::vector<int> rows = sourcesOf(patch.box.top, patch.box.bottom, patch.stepY, height_);
    // The lists ascend, so their ends bound what must be unpacked; clamping has kept that inside
    // the picture. The patch must not be empty, or there would be no ends to take.
    const PixelBox covered{columns.front(), rows.front(), columns.back() + 1, rows.back() + 1};
    const Bytes source = unpack(covered);

    constexpr std::uint32_t FULL = 255;
    // Undoes both the weight of 255 and the number of pixels summed. With steps of 2 and 2, one
    // opaque pixel of red 200 among three transparent ones sums to 51000, and 51000 / 1020 gives
    // 50; its alpha gives 63.75, rounded to 64. The 32-bit sums have room for 66051 pixels each.
    const float share = 1.0F / static_cast<float>(FULL * patch.stepX * patch.stepY);
    Bytes result(bytesOf(patch.box.width() * patch.box.height()));
    std::vector<std::uint32_t> sums(bytesOf(patch.box.width()));
    std::uint8_t* target = result.data();
    for (auto row = rows.begin(); row != rows.end();) {
        for (const auto end = row + patch.stepY; row != end; ++row) {
            const std::uint8_t* line = &source[bytesOf((*row - covered.top) * covered.width())];
            const int* column = columns.data();
            for (std::uint32_t *sum = sums.data(), *last = sum + sums.size(); sum != last; sum += Bitmap::CHANNELS) {
                for (int count = patch.stepX; count > 0; --count) {
                    const std::uint8_t* pixel = line + (*column++ - covered.left) * Bitmap::CHANNELS;
                    const std::uint32_t alpha = pixel[3];
                    sum[0] += pixel[0] * alpha;
                    sum[1] += pixel[1] * alpha;
                    sum[2] += pixel[2] * alpha;
                    sum[3] += FULL * alpha;
                }
            }
        }
        // Rounds to the nearest value and clears the sums for the next row of the patch.
        for (std::uint32_t *sum = sums.data(), *last = sum + sums.size(); sum != last; ++sum) {
            *target++ = static_cast<std::uint8_t>(static_cast<float>(*sum) * share + 0.5F);
            *sum = 0;
        }
    }
    return result;
}

} // namespace rollgrave::host

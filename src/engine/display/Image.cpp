/*
 * Lays a texture out as a grid of quads and keeps the mesh until a setter or a relevant scale
 * change makes it stale. Each axis is cut into slices on its own, and `buildMesh` crosses rows
 * with columns. Slices are in the node's own units, before its scale, so the grid modes divide by
 * the scale to cancel it.
 */
#include "engine/display/Image.h"

#include "engine/display/draw/Painter.h"

namespace rollgrave::inline engine {
namespace {

// Bounds the number of quads when a tile is tiny or the image is scaled up far.
constexpr double MAX_TILES_PER_SIDE = 512;

/// A stretch of the texture along one axis, and where the image shows it.
struct Slice {
    double from;
    double to;
    double shownFrom;
    double shownTo;

    /// The part of this slice that shows the texture between `low` and `high`.
    std::optional<Slice> within(double low, double high) const {
        const double start = std::max(from, low);
        const double end = std::min(to, high);
        // Also catches slices of no length, so the division below never meets a zero.
        if (start >= end || shownFrom >= shownTo) {
            return std::nullopt;
        }
        // Cuts both sides in proportion: texture 0 to 100 shown at 0 to 50, limited to 20 and up,
        // is shown from 10 to 50.
        const double zoom = (shownTo - shownFrom) / (to - from);
        return Slice{start, end, shownFrom + (start - from) * zoom, shownTo - (to - end) * zoom};
    }
};

using Slices = std::vector<Slice>;

/// The ends keep their size until they meet, and then shrink together.
Slices stretchedSlices(double size, double middleFrom, double middleTo, double stretch) {
    // With size 100, a middle of 20 to 80 and stretch 2, the zoom is 0.5 and the ends take 10
    // units each, which the scale turns back into 20. At stretch 0.2 the limit of 2.5 applies: the
    // ends meet at 50 and the middle vanishes.
    const double endZoom = std::min(1 / stretch, size / (middleFrom + size - middleTo));
    const double shownFrom = middleFrom * endZoom;
    const double shownTo = size - (size - middleTo) * endZoom;
    return {{0, middleFrom, 0, shownFrom}, {middleFrom, middleTo, shownFrom, shownTo}, {middleTo, size, shownTo, size}};
}

Slices repeatedSlices(double size, double tileStart, double tileSize, double stretch) {
    const double tile = std::max((tileSize > 0 ? tileSize : size) / stretch, size / MAX_TILES_PER_SIDE);
    const double phase = std::fmod(tileStart / stretch, tile);
    Slices slices;
    // `fmod` keeps the sign of the start, so only a positive phase must step back one tile to
    // cover the left edge. With size 100, tile 25 and phase 5, the first tile starts at -20 and
    // shows just the texture's last fifth, at 0 to 5.
    for (double start = phase > 0 ? phase - tile : phase; start < size; start += tile) {
        const double shownFrom = std::max(start, 0.0);
        const double shownTo = std::min(start + tile, size);
        slices.push_back({(shownFrom - start) / tile * size, (shownTo - start) / tile * size, shownFrom, shownTo});
    }
    return slices;
}

} // namespace

Rect Image::localBounds() const {
    if (crop_) {
        return {0, 0, crop_->width, crop_->height};
    }
    return texture_ ? Rect{0, 0, texture_->width(), texture_->height()} : Rect{};
}

void Image::render(Painter& painter) const {
    // A plain image always uses 1, so scaling it needs no new mesh. The sign is dropped because
    // the node's matrix does the flipping.
    const Point stretch = scale9Grid_ || tileGrid_ ? Point{std::abs(scaleX()), std::abs(scaleY())} : Point{1, 1};
    if (!texture_ || stretch.x == 0 || stretch.y == 0) {
        return;
    }
    if (meshStretch_ != stretch) {
        buildMesh(stretch);
    }
    painter.drawMesh(mesh_);
}

void Image::buildMesh(Point stretch) const {
    const Rect whole{0, 0, texture_->width(), texture_->height()};
    Slices columns;
    Slices rows;
    // The nine-slice grid wins over tiling, and either one over the crop.
    if (scale9Grid_) {
        columns = stretchedSlices(whole.width, scale9Grid_->x, scale9Grid_->right(), stretch.x);
        rows = stretchedSlices(whole.height, scale9Grid_->y, scale9Grid_->bottom(), stretch.y);
    } else if (tileGrid_) {
        columns = repeatedSlices(whole.width, tileGrid_->x, tileGrid_->width, stretch.x);
        rows = repeatedSlices(whole.height, tileGrid_->y, tileGrid_->height, stretch.y);
    } else {
        const Rect part = crop_.value_or(whole);
        columns = {{part.x, part.right(), 0, part.width}};
        rows = {{part.y, part.bottom(), 0, part.height}};
    }

    meshStretch_ = stretch;
    mesh_.texture = {texture_->picture(), smoothing_};
    mesh_.vertices.clear();
    // Only this part of the untrimmed texture has pixels, so slices are cut to it and those wholly
    // outside give no quad.
    const Rect& stored = texture_->content();
    for (const Slice& wholeRow : rows) {
        const auto row = wholeRow.within(stored.y, stored.bottom());
        for (const Slice& wholeColumn : columns) {
            if (const auto column = wholeColumn.within(stored.x, stored.right()); row && column) {
                mesh_.addQuad(Rect::fromEdges(column->shownFrom, row->shownFrom, column->shownTo, row->shownTo),
                              texture_->uvOf(Rect::fromEdges(column->from, row->from, column->to, row->to)), color_);
            }
        }
    }
}

} // namespace rollgrave::inline engine

/*
 * Replaces quads of picture files by smaller ones that cover just the cells where something may
 * show. For each quad, trim asks the caller for its source and hands it to cut, which turns the
 * quad's texture range into a Region and looks up the boxes for it, having visibleBoxes work them
 * out at first sight. The boxes are then mapped back onto the quad as parts. They are remembered
 * by the address of the picture's pixels, so forget must be called before those pixels go, or
 * another picture at the same address could be given stale boxes.
 */
#include "host/render/VisibleParts.h"

#include <algorithm>
#include <cmath>

namespace rollgrave::host {
namespace {

/// Regions remembered at most; a list shows far fewer, and moving crops would otherwise pile up.
constexpr std::size_t MOST_REGIONS = 4096;
/// Cells across a region beyond which coarser ones serve: finer would cost more than the pixels they save.
constexpr int MOST_CELLS_ACROSS = 64;

using Runs = std::vector<std::pair<int, int>>; ///< first and last cell of each run along a row

/// A quad as corner 0 and its sides towards corners 1 and 3, on the target and in the picture.
struct Frame {
    double x;
    double y;
    // Index 0 is the side towards corner 1, index 1 the side towards corner 3; the other pairs
    // follow the same order.
    double sideX[2];
    double sideY[2];
    double u;
    double v;
    double sideU[2];
    double sideV[2];
};

// Accepts sides along the axes in either order, so mirrored quads and quarter turns pass. Any
// other angle fails, since boxes along the picture's axes would not give upright parts.
bool isUpright(const double (&sideX)[2], const double (&sideY)[2]) {
    return (sideY[0] == 0 && sideX[1] == 0) || (sideX[0] == 0 && sideY[1] == 0);
}

} // namespace

std::size_t VisibleParts::RegionHash::operator()(const Region& region) const {
    std::size_t hash = std::hash<const void*>{}(region.pixels);
    for (const float value : {region.lowU, region.highU, region.lowV, region.highV}) {
        hash = hash * 31 + std::hash<float>{}(value);
    }
    return hash * 31 + static_cast<std::size_t>(region.reachX * 64 + region.reachY);
}

bool VisibleParts::mayCut(const DrawState& state) {
    return state.maskAction == MaskAction::Draw && !state.colorMatrix;
}

bool VisibleParts::cut(std::span<const Vertex, 4> corners, const Source& source, std::vector<Vertex>& parts) {
    const Vertex& first = corners[0];
    for (const Vertex& corner : corners) {
        // One colour on all four corners lets each new vertex be a copy of the first with other
        // coordinates.
        if (corner.edge != 0 || corner.color != first.color) {
            return false;
        }
    }
    const auto along = [&](float Vertex::*axis, int towards) {
        return static_cast<double>(corners[towards].*axis) - static_cast<double>(first.*axis);
    };
    const Frame frame{
        first.x, first.y, {along(&Vertex::x, 1), along(&Vertex::x, 3)}, {along(&Vertex::y, 1), along(&Vertex::y, 3)},
        first.u, first.v, {along(&Vertex::u, 1), along(&Vertex::u, 3)}, {along(&Vertex::v, 1), along(&Vertex::v, 3)}};
    // The far corner must close a parallelogram, so that the parts lie exactly on the two triangles of the quad.
    const auto closes = [&](float Vertex::*axis, const double(&side)[2]) {
        return static_cast<double>(corners[2].*axis) == static_cast<double>(first.*axis) + side[0] + side[1];
    };
    if (!isUpright(frame.sideX, frame.sideY) || !isUpright(frame.sideU, frame.sideV) ||
        !closes(&Vertex::x, frame.sideX) || !closes(&Vertex::y, frame.sideY) || !closes(&Vertex::u, frame.sideU) ||
        !closes(&Vertex::v, frame.sideV)) {
        return false;
    }
    // Which side of the quad runs across the picture.
    const int across = frame.sideV[0] == 0 ? 0 : 1;
    // A picture turned by a quarter has sideU {0, 0.5} and sideV {0.5, 0}: across is then 1, and
    // both lengths are still found. They are signed, negative where the quad mirrors the picture.
    const double uSide = frame.sideU[across];
    const double vSide = frame.sideV[1 - across];
    // The shares below divide by both lengths.
    if (uSide == 0 || vSide == 0) {
        return false;
    }

    // Corners 0 and 2 are opposite, so they bound the range, and a mirrored quad shares its region
    // with the plain one.
    const Region region{source.pixels,
                        std::min(corners[0].u, corners[2].u),
                        std::max(corners[0].u, corners[2].u),
                        std::min(corners[0].v, corners[2].v),
                        std::max(corners[0].v, corners[2].v),
                        source.reachX,
                        source.reachY};
    auto known = boxes_.find(region);
    if (known == boxes_.end()) {
        // Everything is dropped at once; regions still in use are simply worked out again. This
        // must come before the insertion, so that the new entry survives.
        if (boxes_.size() >= MOST_REGIONS) {
            boxes_.clear();
        }
        known = boxes_.emplace(region, visibleBoxes(region)).first;
    }

    for (const Box& box : known->second) {
        // The share of each side of the quad, from corner 0; exact at the quad's own edges.
        const auto shares = [](double low, double high, double start, double side) {
            // The order is restored by minmax when the side is negative: a start of 0.75 and a
            // side of -0.5 turn the box 0.25 to 0.5 into shares 1 and 0.5, returned as 0.5 and 1.
            return std::minmax({(low - start) / side, (high - start) / side});
        };
        std::pair<double, double> range[2];
        range[across] = shares(box.lowU, box.highU, frame.u, uSide);
        range[1 - across] = shares(box.lowV, box.highV, frame.v, vSide);
        const auto corner = [&](double s, double t) {
            Vertex vertex = first;
            vertex.x = static_cast<float>(frame.x + s * frame.sideX[0] + t * frame.sideX[1]);
            vertex.y = static_cast<float>(frame.y + s * frame.sideY[0] + t * frame.sideY[1]);
            vertex.u = static_cast<float>(frame.u + s * frame.sideU[0] + t * frame.sideU[1]);
            vertex.v = static_cast<float>(frame.v + s * frame.sideV[0] + t * frame.sideV[1]);
            return vertex;
        };
        const auto [s0, s1] = range[0];
        const auto [t0, t1] = range[1];
        // The same corner order as the quad's, so each part keeps its winding and its diagonal
        // direction.
        parts.insert(parts.end(), {corner(s0, t0), corner(s1, t0), corner(s1, t1), corner(s0, t1)});
    }
    // Also true when there were no boxes: the quad then vanishes, and the caller must not put it
    // back.
    return true;
}

std::vector<VisibleParts::Box> VisibleParts::visibleBoxes(const Region& region) {
    const TiledPixels& pixels = *region.pixels;
    // Cells no finer than a region needs keep the work small however large it is.
    int level = 0;
    // A region 1000 pixels wide passes 64 * 4 = 256 and 64 * 8 = 512 but not 64 * 16 = 1024, so it
    // gets level 2 with cells of 16. At the last level a larger region simply has more cells.
    while (level + 1 < TiledPixels::CELL_LEVELS &&
           std::max((region.highU - region.lowU) * pixels.width(), (region.highV - region.lowV) * pixels.height()) >
               MOST_CELLS_ACROSS * TiledPixels::cellSide(level)) {
        ++level;
    }
    const int side = TiledPixels::cellSide(level);
    const double cellU = static_cast<double>(side) / pixels.width();
    const double cellV = static_cast<double>(side) / pixels.height();
    // Rounds outwards to whole cells: at 25 cells across the picture, 0.25 to 0.5 is 6.25 to 12.5,
    // hence 7 columns from 6. Coordinates outside the picture give cells that hold nothing.
    const int firstColumn = static_cast<int>(std::floor(region.lowU / cellU));
    const int columns = std::max(1, static_cast<int>(std::ceil(region.highU / cellU)) - firstColumn);
    const int firstRow = static_cast<int>(std::floor(region.lowV / cellV));
    const int rows = std::max(1, static_cast<int>(std::ceil(region.highV / cellV)) - firstRow);

    // A cell may show when sampling anywhere in it can reach a visible cell.
    const int marginX = (region.reachX + side - 1) / side;
    // Rounded up, so a reach of 2 with cells of 4 still looks one cell further.
    const int marginY = (region.reachY + side - 1) / side;
    const int reachedRows = rows + 2 * marginY;
    // The search is split in two, first along rows and then down columns, which takes far fewer
    // lookups than a full square around each cell. Its rows begin marginY above the region,
    // because the second step looks that far up and down.
    std::vector<char> reachedAcross(static_cast<std::size_t>(columns * reachedRows));
    for (int row = 0; row < reachedRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            bool reached = false;
            for (int near = column - marginX; near <= column + marginX && !reached; ++near) {
                reached = pixels.holdsVisible(level, firstColumn + near, firstRow - marginY + row);
            }
            reachedAcross[static_cast<std::size_t>(row * columns + column)] = reached;
        }
    }
    const auto mayShow = [&](int column, int row) {
        // Row r of the region is stored at r + marginY, so r to r + 2 * marginY is the span
        // centred on it.
        for (int near = row; near <= row + 2 * marginY; ++near) {
            if (reachedAcross[static_cast<std::size_t>(near * columns + column)]) {
                return true;
            }
        }
        return false;
    };

    std::vector<Box> boxes;
    const auto addBoxes = [&](const Runs& runs, int topRow, int endRow) {
        for (const auto& [firstCell, lastCell] : runs) {
            // The outer cells may overhang the region, so boxes are clipped to it; otherwise the
            // parts would reach past the quad.
            boxes.push_back({std::max<double>(region.lowU, (firstColumn + firstCell) * cellU),
                             std::min<double>(region.highU, (firstColumn + lastCell + 1) * cellU),
                             std::max<double>(region.lowV, (firstRow + topRow) * cellV),
                             std::min<double>(region.highV, (firstRow + endRow) * cellV)});
        }
    };
    // Rows whose runs are alike become one box for each run.
    Runs pending;
    int pendingTop = 0;
    Runs runs;
    // One round more than there are rows: its runs stay empty, which flushes a pending group that
    // reaches the bottom.
    for (int row = 0; row <= rows; ++row) {
        runs.clear();
        for (int column = 0; row < rows && column < columns; ++column) {
            if (mayShow(column, row)) {
                if (!runs.empty() && runs.back().second == column - 1) {
                    runs.back().second = column;
                } else {
                    runs.emplace_back(column, column);
                }
            }
        }
        // If rows 0 and 1 both have the run 1 to 2 and row 2 has none, row 1 is skipped here and
        // row 2 adds one box over rows 0 and 1.
        if (row > 0 && runs == pending) {
            continue;
        }
        addBoxes(pending, pendingTop, row);
        std::swap(pending, runs);
        pendingTop = row;
    }
    return boxes;
}

void VisibleParts::trim(DrawList& list, const SourceOf& sourceOf, const Placed& placed) {
    std::vector<Vertex> vertices;
    vertices.reserve(list.vertices.size());
    for (DrawCommand& command : list.commands) {
        auto* call = std::get_if<DrawCall>(&command);
        if (!call) {
            continue;
        }
        // Calls are renumbered by what has been written so far: if the first call's single quad
        // became three parts, the next call starts at quad 3. The call's old range is needed until
        // its loop ends.
        const std::size_t firstQuad = vertices.size() / 4;
        for (std::size_t quad = call->firstQuad; quad < call->firstQuad + call->quadCount; ++quad) {
            // Points into the old vertices, which therefore stay in place until the whole list is
            // rebuilt.
            const std::span<const Vertex, 4> corners(&list.vertices[quad * 4], 4);
            const std::size_t start = vertices.size();
            const Source source = sourceOf(*call, quad);
            // The order matters: cut reads through the pixels and appends as it succeeds, so the
            // other two tests come first.
            if (!source.pixels || !mayCut(call->state) || !cut(corners, source, vertices)) {
                vertices.insert(vertices.end(), corners.begin(), corners.end());
            }
            if (source.pixels && placed) {
                // The span is good just during this callback, as adding further quads may move the
                // vertices. It is also given for a quad kept whole, as a single part.
                placed(quad, std::span(vertices).subspan(start));
            }
        }
        call->firstQuad = firstQuad;
        call->quadCount = vertices.size() / 4 - firstQuad;
    }
    list.vertices = std::move(vertices);
}

} // namespace rollgrave::host

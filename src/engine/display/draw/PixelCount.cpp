/*
 * Walks a draw list's commands without drawing and adds up, by kind of work, the target pixels
 * they would write. Clips become whole-pixel boxes, while quads are scaled to target pixels, cut
 * to the box of their call and measured as polygons, so a sum can hold fractions of a pixel. Quads
 * that overlap count once each, which is what makes overdraw visible in the result.
 */
#include "engine/display/draw/PixelCount.h"

#include <cmath>
#include <span>
#include <vector>

namespace rollgrave::inline engine {
namespace {

/// A clip rectangle as the GPU's scissor rounds it, in target pixels.
Rect scissorOf(const Rect& clip, const Rect& area, Point pixelsPerUnit) {
    // Rounds the edges and not the size, so two clips that share an edge still meet without a gap
    // or an overlap. At 2 pixels per unit, an edge 0.6 units into the area lands on column
    // round(1.2) = 1.
    const auto column = [&](double x) { return std::round((x - area.x) * pixelsPerUnit.x); };
    const auto row = [&](double y) { return std::round((y - area.y) * pixelsPerUnit.y); };
    return Rect::fromEdges(column(clip.x), row(clip.y), column(clip.right()), row(clip.bottom()));
}

/// The area of a convex polygon cut to a rectangle.
double clippedArea(std::vector<Point> polygon, const Rect& box) {
    std::vector<Point> kept;
    // Cuts the polygon at one side of the box. Each inside corner is kept, and each edge that
    // changes sides adds its crossing point, which keeps the corners in order around the outline
    // for the next cut. `crossing` runs only when the ends lie on different sides, so its divisor
    // is not zero.
    const auto cut = [&](auto inside, auto crossing) {
        kept.clear();
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const Point from = polygon[index];
            const Point to = polygon[(index + 1) % polygon.size()];
            if (inside(from)) {
                kept.push_back(from);
            }
            if (inside(from) != inside(to)) {
                kept.push_back(crossing(from, to));
            }
        }
        std::swap(polygon, kept);
    };
    const auto atX = [](double x) {
        return [x](Point from, Point to) {
            return Point{x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
        };
    };
    const auto atY = [](double y) {
        return [y](Point from, Point to) {
            return Point{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y};
        };
    };
    cut([&](Point point) { return point.x >= box.x; }, atX(box.x));
    cut([&](Point point) { return point.x <= box.right(); }, atX(box.right()));
    cut([&](Point point) { return point.y >= box.y; }, atY(box.y));
    cut([&](Point point) { return point.y <= box.bottom(); }, atY(box.bottom()));

    // The shoelace sum gives twice the signed area; the absolute value makes the winding
    // irrelevant, so mirrored quads count too. A 4 by 2 rectangle from the origin sums to 0 + 8 +
    // 8 + 0 = 16, hence 8. A polygon cut away entirely gives 0.
    double twiceArea = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Point from = polygon[index];
        const Point to = polygon[(index + 1) % polygon.size()];
        twiceArea += from.x * to.y - to.x * from.y;
    }
    return std::abs(twiceArea) / 2;
}

} // namespace

PixelCount& PixelCount::operator+=(const PixelCount& other) {
    cleared += other.cleared;
    pictures += other.pictures;
    plain += other.plain;
    masks += other.masks;
    composited += other.composited;
    copied += other.copied;
    layers += other.layers;
    calls += other.calls;
    return *this;
}

PixelCount countPixels(const DrawList& list, int width, int height, bool backdropKept) {
    PixelCount count;
    // Also keeps the divisions below from meeting an area of zero size.
    if (list.area.isEmpty() || width <= 0 || height <= 0) {
        return count;
    }
    const Point pixelsPerUnit{width / list.area.width, height / list.area.height};
    const double whole = static_cast<double>(width) * height;
    count.cleared = whole;

    std::span<const DrawCommand> commands = list.commands;
    if (list.backdrop) {
        // A backdrop drawn anew goes to a cleared picture of its own first.
        count.copied = whole;
        if (backdropKept) {
            // The backdrop's commands are the first ones in the list, so a kept picture saves
            // exactly that prefix. On a target of 100 x 50, a kept backdrop costs 5000 cleared and
            // 5000 copied; one drawn anew costs 10000 cleared, 5000 copied and its own commands.
            commands = commands.subspan(list.backdrop->commands);
        } else {
            count.cleared += whole;
        }
    }
    std::vector<Point> corners(4);
    for (const DrawCommand& command : commands) {
        if (std::holds_alternative<BeginLayer>(command)) {
            ++count.layers;
            count.cleared += whole;
        } else if (const auto* end = std::get_if<EndLayer>(&command)) {
            const Rect box = scissorOf(end->state.clip, list.area, pixelsPerUnit);
            count.composited += box.isEmpty() ? 0 : box.width * box.height;
        } else {
            const auto& call = std::get<DrawCall>(command);
            // Counted before the clip is looked at, so a call that is clipped away adds to `calls`
            // but to no pixel sum.
            ++count.calls;
            const Rect box = scissorOf(call.state.clip, list.area, pixelsPerUnit);
            if (box.isEmpty()) {
                continue;
            }
            for (std::size_t quad = call.firstQuad; quad < call.firstQuad + call.quadCount; ++quad) {
                for (std::size_t corner = 0; corner < 4; ++corner) {
                    const Vertex& vertex = list.vertices[quad * 4 + corner];
                    corners[corner] = {(vertex.x - list.area.x) * pixelsPerUnit.x,
                                       (vertex.y - list.area.y) * pixelsPerUnit.y};
                }
                const double pixels = clippedArea(corners, box);
                // The mask test comes first because a stamp counts as mask work whether or not its
                // quad has a texture. For the rest, the slot of the first corner speaks for the
                // whole quad.
                if (call.state.maskAction != MaskAction::Draw) {
                    count.masks += pixels;
                } else if (list.vertices[quad * 4].slot == Vertex::NO_TEXTURE) {
                    count.plain += pixels;
                } else {
                    count.pictures += pixels;
                }
            }
        }
    }
    return count;
}

} // namespace rollgrave::inline engine

/*
 * Appends shapes to one mesh as coloured quads, which render hands to the painter in a single
 * call. Rectangles, circles and lines all end in drawPolygon, which reads the current fill, so
 * beginFill affects only later shapes.
 */
#include "engine/display/Canvas.h"

#include "engine/display/draw/Painter.h"

namespace rollgrave::inline engine {

void Canvas::beginFill(Color color, double alpha) {
    fillColor_ = color;
    fillAlpha_ = alpha;
}

void Canvas::drawRectangle(double x, double y, double width, double height) {
    drawPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

void Canvas::drawCircle(double x, double y, double radius) {
    constexpr int SIDES = 64;
    std::vector<Point> corners;
    for (int side = 0; side < SIDES; ++side) {
        corners.push_back(Point{x, y} + Point::polar(radius, 2 * std::numbers::pi * side / SIDES));
    }
    drawPolygon(corners);
}

void Canvas::drawPolygon(const std::vector<Point>& corners) {
    // A fan, two triangles to a quad; an odd last one repeats a corner.
    for (std::size_t next = 1; next + 1 < corners.size(); next += 2) {
        // Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4. Fewer than three corners add
        // nothing.
        for (const std::size_t corner : {std::size_t{0}, next, next + 1, std::min(next + 2, corners.size() - 1)}) {
            mesh_.vertices.push_back(makeVertex(corners[corner], {}, fillColor_, fillAlpha_));
        }
    }
    setRequiresRedraw();
}

void Canvas::drawLine(Point from, Point to, double thickness) {
    // From (0, 0) to (10, 0) with thickness 4, along is (2, 0) and aside is (0, -2): half the
    // thickness on either side.
    const Point along = (to - from).normalized() * (thickness / 2);
    const Point aside{along.y, -along.x};
    drawPolygon({from - aside, from + aside, to + aside, to - aside});
}

void Canvas::clear() {
    mesh_.vertices.clear();
    setRequiresRedraw();
}

void Canvas::render(Painter& painter) const {
    painter.drawMesh(mesh_);
}

} // namespace rollgrave::inline engine

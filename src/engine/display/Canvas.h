#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/draw/Mesh.h"

namespace rollgrave::inline engine {

/// Filled shapes without anti-aliasing, for masks, brushes and debug drawing.
class Canvas : public DisplayObject {
public:
    /// The fill of the shapes that follow; white at first.
    void beginFill(Color color, double alpha = 1);

    void drawRectangle(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);
    /// Every corner must be in sight of the first, as in a convex shape or a pie slice that starts at its centre.
    void drawPolygon(const std::vector<Point>& corners);
    void drawLine(Point from, Point to, double thickness);
    void clear();

    Rect localBounds() const override { return mesh_.vertices.empty() ? Rect{} : mesh_.bounds(); }
    void render(Painter& painter) const override;

private:
    Mesh mesh_;
    Color fillColor_ = WHITE;
    double fillAlpha_ = 1;
};

} // namespace rollgrave::inline engine

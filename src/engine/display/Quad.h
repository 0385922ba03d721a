#pragma once

#include "engine/display/DisplayObject.h"

namespace rollgrave::inline engine {

/// A rectangle of one colour, or a gradient between its corners.
class Quad : public DisplayObject {
public:
    enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };

    Quad(double width, double height, Color color = WHITE);

    Color color() const { return corners_[0].color; }
    void setColor(Color color);
    void setCorner(Corner corner, Color color, double alpha = 1);
    /// Changes the rectangle itself; `setWidth` and `setHeight` scale it.
    void setSize(double width, double height) { changeLook(area_, {0, 0, width, height}); }

    Rect localBounds() const override { return area_; }
    void render(Painter& painter) const override;

private:
    struct Shade {
        Color color;
        double alpha;

        bool operator==(const Shade&) const = default;
    };

    Rect area_;
    std::array<Shade, 4> corners_;
};

} // namespace rollgrave::inline engine

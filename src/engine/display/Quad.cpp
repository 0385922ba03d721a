/*
 * Draws a rectangle with a shade at each corner: the setters replace shades through changeLook,
 * and render turns the area and the shades into four vertices.
 */
#include "engine/display/Quad.h"

#include "engine/display/draw/Painter.h"

namespace rollgrave::inline engine {

Quad::Quad(double width, double height, Color color) : area_{0, 0, width, height} {
    corners_.fill({color, 1});
}

void Quad::setColor(Color color) {
    for (Shade& corner : corners_) {
        changeLook(corner.color, color);
    }
}

void Quad::setCorner(Corner corner, Color color, double alpha) {
    changeLook(corners_[static_cast<std::size_t>(corner)], {color, alpha});
}

void Quad::render(Painter& painter) const {
    auto vertices = makeQuad(area_, {}, WHITE);
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        // Only the colour of the white quad is replaced, so the order of its vertices has to match
        // that of Corner.
        vertices[corner].color = makeVertex({}, {}, corners_[corner].color, corners_[corner].alpha).color;
    }
    painter.drawQuads(vertices);
}

} // namespace rollgrave::inline engine

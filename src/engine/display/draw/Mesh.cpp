/*
 * Builds quads from rectangles, narrowing positions to floats and opacity to a byte. The vertices
 * start as untextured and not additive; the painter sets their slot and blending when it adds them
 * to a draw call.
 */
#include "engine/display/draw/Mesh.h"

#include <algorithm>

namespace rollgrave::inline engine {

void Mesh::addQuad(const Rect& area, const Rect& uv, Color color, double alpha) {
    const auto corners = makeQuad(area, uv, color, alpha);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

Rect Mesh::bounds() const {
    // Each search yields two whole vertices, of which only the compared coordinate matters.
    // Without vertices there would be nothing to read.
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Vertex::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Vertex::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Vertex makeVertex(Point position, Point uv, Color color, double alpha) {
    return {.x = static_cast<float>(position.x),
            .y = static_cast<float>(position.y),
            .u = static_cast<float>(uv.x),
            .v = static_cast<float>(uv.y),
            .color = {redOf(color), greenOf(color), blueOf(color), toVertexByte(alpha)},
            .slot = Vertex::NO_TEXTURE,
            .additive = 0,
            .edge = 0,
            .softness = 0};
}

std::array<Vertex, 4> makeQuad(const Rect& area, const Rect& uv, Color color, double alpha) {
    return {makeVertex({area.x, area.y}, {uv.x, uv.y}, color, alpha),
            makeVertex({area.right(), area.y}, {uv.right(), uv.y}, color, alpha),
            makeVertex({area.right(), area.bottom()}, {uv.right(), uv.bottom()}, color, alpha),
            makeVertex({area.x, area.bottom()}, {uv.x, uv.bottom()}, color, alpha)};
}

std::uint8_t toVertexByte(double share) {
    // Adding 0.5 rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128, and 3 is cut to 1 and gives
    // 255. NaN fails the comparison and gives 0.
    return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.0) * 255 + 0.5) : 0;
}

} // namespace rollgrave::inline engine

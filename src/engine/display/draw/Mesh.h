#pragma once

#include "engine/display/draw/DrawList.h"

namespace rollgrave::inline engine {

/// Quads that share one picture (or none), in the coordinates of the node that draws them.
struct Mesh {
    TextureSlot texture;
    std::vector<Vertex> vertices;

    void addQuad(const Rect& area, const Rect& uv, Color color, double alpha = 1);
    /// The smallest rectangle around the vertices; there must be some.
    Rect bounds() const;
};

Vertex makeVertex(Point position, Point uv, Color color, double alpha = 1);
/// The corners clockwise from the top left.
std::array<Vertex, 4> makeQuad(const Rect& area, const Rect& uv, Color color, double alpha = 1);
/// A share from 0 to 1 as a vertex stores it; values outside are clamped.
std::uint8_t toVertexByte(double share);

} // namespace rollgrave::inline engine

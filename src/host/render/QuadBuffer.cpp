/*
 * Holds the vertices of the latest upload and draws ranges of them as quads. The vertex array
 * remembers the attributes and the index buffer, so binding it restores both. `draw` binds nothing
 * itself: `upload` must come first, and the vertex array must still be bound.
 */
#include "host/render/QuadBuffer.h"

#include <bit>
#include <cstddef>

namespace rollgrave::host {
namespace {

// Both triangles share the diagonal from corner 0 to corner 2. Quad 3 uses the vertices 12, 13, 14
// and 12, 14, 15.
constexpr std::array<GLuint, 6> CORNERS_OF_TRIANGLES{0, 1, 2, 0, 2, 3};

void describeAttribute(GLuint location, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

QuadBuffer::QuadBuffer() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // Each attribute reads four values from its offset on, so `Vertex` must keep x, y, u and v
    // together, and likewise the four option bytes from `slot` on.
    describeAttribute(0, GL_FLOAT, false, offsetof(Vertex, x));
    describeAttribute(1, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    describeAttribute(2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, slot));
}

QuadBuffer::~QuadBuffer() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &layout_);
}

void QuadBuffer::upload(std::span<const Vertex> vertices) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    if (const std::size_t quadCount = vertices.size() / 4; quadCount > indexedQuads_) {
        // The indices do not depend on the list, so they are rebuilt only when it outgrows them.
        // Rounding up makes that rare: 100 quads give indices for 128.
        growIndices(std::bit_ceil(quadCount));
    }
}

void QuadBuffer::growIndices(std::size_t quadCount) {
    std::vector<GLuint> indices;
    indices.reserve(quadCount * CORNERS_OF_TRIANGLES.size());
    for (GLuint quad = 0; quad < quadCount; ++quad) {
        for (const GLuint corner : CORNERS_OF_TRIANGLES) {
            indices.push_back(quad * 4 + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    indexedQuads_ = quadCount;
}

void QuadBuffer::draw(std::size_t firstQuad, std::size_t quadCount) const {
    // The offset is in bytes, 24 for each quad, so quad 10 begins at 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * CORNERS_OF_TRIANGLES.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstQuad * sizeof(CORNERS_OF_TRIANGLES)));
}

void QuadBuffer::drawBareTriangle() const {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(layout_);
}

} // namespace rollgrave::host

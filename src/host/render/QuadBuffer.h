#pragma once

#include "engine/display/draw/DrawList.h"

#include <GLES3/gl3.h>
#include <span>

namespace rollgrave::host {

/// The vertices of one draw list on the GPU, with the indices that make two triangles of each quad.
class QuadBuffer {
public:
    QuadBuffer();
    ~QuadBuffer();
    QuadBuffer(const QuadBuffer&) = delete;
    QuadBuffer& operator=(const QuadBuffer&) = delete;

    void upload(std::span<const Vertex> vertices);
    void draw(std::size_t firstQuad, std::size_t quadCount) const;
    /// Draws three vertices without attributes, for a shader that places them itself.
    void drawBareTriangle() const;

private:
    void growIndices(std::size_t quadCount);

    GLuint layout_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    std::size_t indexedQuads_ = 0;
};

} // namespace rollgrave::host

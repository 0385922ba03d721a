#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/draw/Mesh.h"

namespace rollgrave::inline engine {

/// Many pictures frozen into one node, which costs nothing to keep and little to draw. It takes no touches.
class MeshBatch : public DisplayObject {
public:
    MeshBatch() { setTouchable(false); }

    /// Copies how any node looks now, with its own transformation unless a placement is given. Masks, filters and
    /// blend modes other than adding are not copied.
    void addMesh(const DisplayObject& node, std::optional<Matrix> placement = {}, double alpha = 1);
    void clear();
    std::size_t numQuads() const;

    Rect localBounds() const override { return bounds_.value_or(Rect{}); }
    void render(Painter& painter) const override;

private:
    void addQuad(const TextureSlot& texture, std::span<const Vertex> corners);

    std::vector<Mesh> meshes_;
    std::optional<Rect> bounds_;
};

} // namespace rollgrave::inline engine

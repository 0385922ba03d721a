/*
 * Freezes nodes by drawing them into a temporary list and copying the resulting quads into meshes
 * of its own. Later changes to a source node do not show; it must be added again after `clear`.
 */
#include "engine/display/MeshBatch.h"

#include "engine/display/draw/Painter.h"

namespace rollgrave::inline engine {

void MeshBatch::addMesh(const DisplayObject& node, std::optional<Matrix> placement, double alpha) {
    constexpr Rect EVERYWHERE = Rect{}.inflated(1e7);
    const Matrix toBatch = placement.value_or(node.transformationMatrix());
    DrawList list;
    Painter(list, EVERYWHERE).draw(node, toBatch, alpha);
    for (const DrawCommand& command : list.commands) {
        const auto* call = std::get_if<DrawCall>(&command);
        // Only calls that draw are copied; other commands and mask steps are passed over.
        if (!call || call->state.maskAction != MaskAction::Draw) {
            continue;
        }
        for (std::size_t quad = call->firstQuad; quad < call->firstQuad + call->quadCount; ++quad) {
            const auto corners = std::span(list.vertices).subspan(quad * 4, 4);
            // Slot numbers count only within their own call, so they are resolved to the texture
            // here. The first corner speaks for all four.
            addQuad(corners[0].slot == Vertex::NO_TEXTURE ? TextureSlot{} : call->textures[corners[0].slot], corners);
        }
    }
    const Rect added = toBatch.apply(node.localBounds());
    // The first node sets the bounds alone, and later ones extend them.
    bounds_ = bounds_.value_or(added).united(added);
    setRequiresRedraw();
}

void MeshBatch::addQuad(const TextureSlot& texture, std::span<const Vertex> corners) {
    // Joins only the last mesh, to keep the drawing order: textures A, B, A make three meshes, as
    // merging both A would move one past B.
    if (meshes_.empty() || meshes_.back().texture != texture) {
        meshes_.push_back({texture, {}});
    }
    meshes_.back().vertices.insert(meshes_.back().vertices.end(), corners.begin(), corners.end());
}

void MeshBatch::clear() {
    meshes_.clear();
    bounds_.reset();
    setRequiresRedraw();
}

std::size_t MeshBatch::numQuads() const {
    std::size_t count = 0;
    for (const Mesh& mesh : meshes_) {
        count += mesh.vertices.size() / 4;
    }
    return count;
}

void MeshBatch::render(Painter& painter) const {
    for (const Mesh& mesh : meshes_) {
        painter.drawMesh(mesh);
    }
}

} // namespace rollgrave::inline engine

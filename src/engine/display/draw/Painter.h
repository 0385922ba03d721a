#pragma once

#include "engine/display/draw/Mesh.h"

#include <span>

namespace rollgrave::inline engine {

class DisplayObject;

/// Walks a display tree and writes it into a draw list, with as few draw calls as the drawing order allows.
/// Quads outside the visible area are dropped. A node's `render` draws in the node's own coordinates.
class Painter {
public:
    /// Empties `list`, keeping its memory, and makes `area` what it shows.
    Painter(DrawList& list, const Rect& area);

    /// Draws a node with its transformation, alpha, blend mode, mask and filter, unless it is hidden.
    void draw(const DisplayObject& node);
    /// The same with `placement` instead of the node's own transformation.
    void draw(const DisplayObject& node, const Matrix& placement, double alpha = 1);

    void drawMesh(const Mesh& mesh);
    /// Quads without a texture.
    void drawQuads(std::span<const Vertex> vertices) { addQuads(nullptr, {}, vertices, toList_); }
    /// Draws a texture at its natural size, its untrimmed corner at the origin of `placement`.
    void drawTexture(const Texture& texture, const Matrix& placement, Color color = WHITE, double alpha = 1);

    /// Changes the blend mode for the rest of the current node's `render`.
    void setBlendMode(BlendMode mode);

    /// The count of commands that drew the last node that ended a backdrop, and all under it. A cover ends one only
    /// when it is drawn whole.
    std::optional<std::size_t> backdropEnd() const { return backdropEnd_; }
    /// That node; good while the tree is.
    const DisplayObject* backdropNode() const { return backdropNode_; }
    /// The count of commands that drew the uppermost cover of the backdrop, and all under it; 0 without one.
    std::size_t coveredEnd() const { return coveredEnd_; }
    /// That cover; good while the tree is.
    const DisplayObject* coverNode() const { return coverNode_; }

private:
    void drawMasked(const DisplayObject& node);
    void drawFiltered(const DisplayObject& node);
    void drawOverSilhouette(const DisplayObject& node, const DropShadowFilter& shadow);
    void stampMask(const DisplayObject& mask, const Matrix& toList, MaskAction action);
    void stampClip(MaskAction action);

    void addQuads(const std::shared_ptr<const Picture>& picture, TextureSmoothing smoothing,
                  std::span<const Vertex> vertices, const Matrix& toList);
    /// Makes the last command a call in the current state that holds the picture, and gives the picture's slot.
    std::uint8_t prepareCall(const std::shared_ptr<const Picture>& picture, TextureSmoothing smoothing);
    void setState(const DrawState& state);
    /// Ends the backdrop after the node just drawn, if it is one and was drawn outside layers and masks.
    void closeBackdrop(const DisplayObject& node, double nodeAlpha);

    DrawList& list_;
    Matrix toList_;
    double alpha_ = 1;
    BlendMode blendMode_ = BlendMode::Normal;
    DrawState state_;
    bool stateChanged_ = true;
    bool callClosed_ = false; ///< the next quad starts a call of its own
    int openLayers_ = 0;
    std::optional<std::size_t> backdropEnd_;
    const DisplayObject* backdropNode_ = nullptr;
    std::size_t coveredEnd_ = 0;
    const DisplayObject* coverNode_ = nullptr;
};

} // namespace rollgrave::inline engine

#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/draw/Mesh.h"

namespace rollgrave::inline engine {

/// Shows a texture at its natural size. When the image is scaled, a grid can make it stretch only its middle, or
/// repeat. Rectangles are in the units of the untrimmed texture.
class Image : public DisplayObject {
public:
    /// A null texture shows nothing and has no size.
    explicit Image(TexturePtr texture = nullptr) : texture_(std::move(texture)) {}

    const TexturePtr& texture() const { return texture_; }
    /// The image takes the new texture's size and keeps its scale.
    void setTexture(TexturePtr texture) { changeMesh(texture_, texture); }

    /// Multiplies the texture's colours.
    Color color() const { return color_; }
    void setColor(Color color) { changeMesh(color_, color); }
    TextureSmoothing textureSmoothing() const { return smoothing_; }
    void setTextureSmoothing(TextureSmoothing smoothing) { changeMesh(smoothing_, smoothing); }

    /// The middle of a nine-slice image: what lies around it keeps its size under the image's own scale.
    const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(std::optional<Rect> grid) { changeMesh(scale9Grid_, grid); }
    /// The place and size of one tile in the parent's units; an empty size stands for the texture's own.
    const std::optional<Rect>& tileGrid() const { return tileGrid_; }
    void setTileGrid(std::optional<Rect> grid) { changeMesh(tileGrid_, grid); }
    /// Shows only this part of the texture, which becomes the natural size. Not for images with a grid.
    void setCrop(std::optional<Rect> part) { changeMesh(crop_, part); }

    Rect localBounds() const override;
    void render(Painter& painter) const override;

private:
    template <class T>
    void changeMesh(T& member, const std::type_identity_t<T>& value) {
        if (changeLook(member, value)) {
            meshStretch_.reset();
        }
    }
    void buildMesh(Point stretch) const;

    TexturePtr texture_;
    Color color_ = WHITE;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    std::optional<Rect> scale9Grid_;
    std::optional<Rect> tileGrid_;
    std::optional<Rect> crop_;
    mutable Mesh mesh_;
    mutable std::optional<Point> meshStretch_; ///< the scale that `mesh_` was laid out for; nothing when it is stale
};

} // namespace rollgrave::inline engine

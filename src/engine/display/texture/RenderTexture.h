#pragma once

#include "engine/display/texture/Texture.h"

namespace rollgrave::inline engine {

class DisplayObject;

/// A texture that nodes are drawn into and that keeps what was drawn. It starts transparent.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    /// Stays valid, with its content, after this object is gone.
    const TexturePtr& texture() const { return texture_; }

    /// Draws the node as it is now, with its own transformation unless a placement is given. It must not show this
    /// texture. Call `setRequiresRedraw` on the nodes that do.
    void draw(const DisplayObject& node, std::optional<Matrix> placement = {}, double alpha = 1);
    void clear() { picture_->clear(); }

private:
    std::shared_ptr<Picture> picture_;
    TexturePtr texture_;
};

} // namespace rollgrave::inline engine

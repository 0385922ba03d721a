/*
 * Records each drawing as a list on a picture that the texture shares; the pixels are left to the
 * renderer.
 */
#include "engine/display/texture/RenderTexture.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/draw/Painter.h"

#include <algorithm>

namespace rollgrave::inline engine {

// Sides below 1 are raised to 1, since texture coordinates are divided by the picture's size.
RenderTexture::RenderTexture(int width, int height)
    : picture_(std::make_shared<Picture>(std::max(width, 1), std::max(height, 1))),
      texture_(Texture::fromPicture(picture_)) {}

void RenderTexture::draw(const DisplayObject& node, std::optional<Matrix> placement, double alpha) {
    auto painting = std::make_shared<DrawList>();
    Painter(*painting, texture_->region()).draw(node, placement.value_or(node.transformationMatrix()), alpha);
    picture_->paint(std::move(painting));
}

} // namespace rollgrave::inline engine

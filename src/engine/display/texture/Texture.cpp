/*
 * Describes a part of a picture in three measures: pixels, units and texture coordinates. The
 * factories all lead to the constructor, which derives the unit and texture coordinates once from
 * the pixel rectangles and the scale.
 */
#include "engine/display/texture/Texture.h"

#include <algorithm>
#include <cmath>

namespace rollgrave::inline engine {

TexturePtr Texture::fromPicture(std::shared_ptr<const Picture> picture, double scale) {
    // Has to be read before the pointer is moved away in the next statement.
    const Rect whole{0, 0, static_cast<double>(picture->width()), static_cast<double>(picture->height())};
    return std::make_shared<Texture>(std::move(picture), whole, whole, scale);
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale) {
    return fromPicture(std::make_shared<Picture>(std::move(bitmap)), scale);
}

TexturePtr Texture::fromFile(Bytes file, double scale) {
    auto picture = Picture::fromFile(std::move(file));
    return picture ? fromPicture(std::move(picture), scale) : nullptr;
}

TexturePtr Texture::fromColor(int width, int height, Color color, double alpha) {
    const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return fromBitmap(Bitmap::filled(width, height, color, opacity));
}

TexturePtr Texture::fromRegion(const TexturePtr& parent, const Rect& region, std::optional<Rect> frame,
                               std::optional<double> scale) {
    // Makes the region count from the picture's corner, so parts of parts work: (10, 20) in a
    // parent at (100, 50) becomes (110, 70).
    const Rect inPicture{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
    return std::make_shared<Texture>(parent->picture_, inPicture,
                                     frame.value_or(Rect{0, 0, region.width, region.height}),
                                     scale.value_or(parent->scale_));
}

// At scale 2, a region of 60 x 40 with the frame (10, 6, 80, 50) has its content at (5, 3), sized
// 30 x 20, in a texture of 40 x 25 units.
Texture::Texture(std::shared_ptr<const Picture> picture, const Rect& region, const Rect& frame, double scale)
    : picture_(std::move(picture)),
      region_(region), content_{frame.x / scale, frame.y / scale, region.width / scale, region.height / scale},
      width_(frame.width / scale), height_(frame.height / scale), scale_(scale) {
    // Set in the body because uvOf() reads scale_, which is declared after uv_ and would not yet
    // be initialised in the list above.
    uv_ = uvOf(content_);
}

// Nothing is clamped: a point outside the content gives a pixel outside the region.
Point Texture::pixelAt(Point point) const {
    return {region_.x + (point.x - content_.x) * scale_, region_.y + (point.y - content_.y) * scale_};
}

Rect Texture::uvOf(const Rect& area) const {
    const Point corner = pixelAt({area.x, area.y});
    const double pictureWidth = picture_->width();
    const double pictureHeight = picture_->height();
    return {corner.x / pictureWidth, corner.y / pictureHeight, area.width * scale_ / pictureWidth,
            area.height * scale_ / pictureHeight};
}

} // namespace rollgrave::inline engine

#pragma once

#include "engine/base/Geometry.h"
#include "engine/display/texture/Picture.h"

#include <memory>
#include <optional>

namespace rollgrave::inline engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// How a texture is sampled when it is enlarged. Reduced textures are always filtered.
enum class TextureSmoothing : std::uint8_t { None, Bilinear };

/// A rectangle of a picture, which may have had its transparent margins trimmed away. Immutable and cheap to share.
class Texture {
public:
    /// `scale` is the number of pixels per unit.
    static TexturePtr fromPicture(std::shared_ptr<const Picture> picture, double scale = 1);
    static TexturePtr fromBitmap(Bitmap bitmap, double scale = 1);
    /// From a PNG or JPEG file; null when it is neither.
    static TexturePtr fromFile(Bytes file, double scale = 1);
    static TexturePtr fromColor(int width, int height, Color color, double alpha = 1);

    /// A part of `parent`; both rectangles are in pixels. `region` counts from the corner of the parent's own region.
    /// For a trimmed part, `frame` has the untrimmed size, and its x and y say where the region sits in it (>= 0).
    /// `scale` defaults to the parent's.
    static TexturePtr fromRegion(const TexturePtr& parent, const Rect& region, std::optional<Rect> frame = {},
                                 std::optional<double> scale = {});

    Texture(std::shared_ptr<const Picture> picture, const Rect& region, const Rect& frame, double scale);

    /// The untrimmed size, in units.
    double width() const { return width_; }
    double height() const { return height_; }
    double scale() const { return scale_; }

    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    /// Where the stored part lies in the picture, in pixels.
    const Rect& region() const { return region_; }
    /// Where the stored part lies in the untrimmed texture, in units.
    const Rect& content() const { return content_; }
    /// The stored part in the picture's texture coordinates (0 to 1).
    const Rect& uv() const { return uv_; }

    /// The pixel of the picture that shows at a point of the untrimmed texture.
    Point pixelAt(Point point) const;
    /// The texture coordinates of a rectangle inside `content()`.
    Rect uvOf(const Rect& area) const;

private:
    std::shared_ptr<const Picture> picture_;
    Rect region_;
    Rect content_;
    Rect uv_;
    double width_;
    double height_;
    double scale_;
};

} // namespace rollgrave::inline engine

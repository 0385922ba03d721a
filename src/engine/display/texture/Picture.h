#pragma once

#include "engine/display/texture/Bitmap.h"

#include <memory>
#include <optional>

namespace rollgrave::inline engine {

struct DrawList;
class PictureCodec;

/// The pixels behind textures. A file stays encoded until a renderer first draws from it, so a run that shows
/// nothing decodes nothing.
class Picture {
public:
    /// The longest side, in pixels, that a file may claim.
    static constexpr int MAX_SIDE = 8192;

    /// Reads only the size. Null when the bytes do not begin like a PNG or JPEG file of an acceptable size.
    static std::shared_ptr<Picture> fromFile(Bytes file);

    explicit Picture(Bitmap bitmap);
    /// A transparent picture to be painted on.
    Picture(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    /// Replaces the content by pixels of the same size, as a video does. Call `setRequiresRedraw` on what shows it.
    void setBitmap(Bitmap bitmap);
    /// Back to transparent.
    void clear();
    /// Adds a painting, in pixels, on top of the content; the renderer carries it out when it needs the picture.
    void paint(std::shared_ptr<const DrawList> painting) { paintings_.push_back(std::move(painting)); }

    /// The encoded file; empty when the content did not come from one.
    ByteView file() const { return file_; }
    /// The content below the paintings; nothing for a transparent picture, a damaged file or a file and no codec.
    std::optional<Bitmap> decode(const PictureCodec* codec) const;
    const std::vector<std::shared_ptr<const DrawList>>& paintings() const { return paintings_; }
    /// Changes whenever the content is replaced rather than painted over.
    unsigned revision() const { return revision_; }

private:
    int width_;
    int height_;
    Bytes file_;
    std::optional<Bitmap> bitmap_;
    std::vector<std::shared_ptr<const DrawList>> paintings_;
    unsigned revision_ = 0;
};

} // namespace rollgrave::inline engine

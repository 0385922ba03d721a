#pragma once

#include "engine/display/texture/Bitmap.h"

#include <optional>

namespace rollgrave::inline engine {

/// The port through which the host reads and writes PNG and JPEG files.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;

    /// Nothing when the bytes are not a picture.
    virtual std::optional<Bitmap> decode(ByteView file) const = 0;
    /// The encoders throw std::runtime_error when they fail.
    virtual Bytes encodePng(const Bitmap& bitmap) const = 0;
    /// `quality` runs from 0 to 100.
    virtual Bytes encodeJpeg(const Bitmap& bitmap, int quality) const = 0;
};

} // namespace rollgrave::inline engine

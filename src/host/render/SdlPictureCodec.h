#pragma once

#include "engine/display/texture/PictureCodec.h"

#include <string>

namespace rollgrave::host {

/// Reads and writes PNG and JPEG files with SDL_image. Needs no window.
class SdlPictureCodec final : public PictureCodec {
public:
    std::optional<Bitmap> decode(ByteView file) const override;
    Bytes encodePng(const Bitmap& bitmap) const override;
    Bytes encodeJpeg(const Bitmap& bitmap, int quality) const override;
};

/// Throws std::runtime_error when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& path);

} // namespace rollgrave::host

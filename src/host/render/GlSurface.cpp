/*
 * Holds a picture as a texture that can be sampled and drawn into. Colours are multiplied by alpha
 * on `upload` and divided again on `download`, so bitmaps outside stay straight while the GPU
 * blends premultiplied ones. The framebuffer and the stencil buffer are made on first need, and
 * several methods leave the framebuffer bound.
 */
#include "host/render/GlSurface.h"

#include <algorithm>
#include <stdexcept>

namespace rollgrave::host {
namespace {

/// One eighth of the size.
constexpr GLint SMALLEST_MIPMAP_LEVEL = 3;
constexpr int OPAQUE = 255;

/// Replaces each colour channel by `convert(channel, alpha)`.
template <typename Convert>
void convertTranslucentPixels(Bitmap& bitmap, Convert convert) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += Bitmap::CHANNELS) {
        // Zeroing invisible pixels also spares `convert` an alpha of 0, by which `download` would
        // divide. Opaque pixels are skipped because both conversions would leave them as they are.
        if (const int alpha = pixel[3]; alpha == 0) {
            pixel[0] = pixel[1] = pixel[2] = 0;
        } else if (alpha != OPAQUE) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>(convert(pixel[channel], alpha));
            }
        }
    }
}

} // namespace

GlSurface::GlSurface(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR); // Else the driver sets room aside for mipmaps.
    // The contents are undefined until an upload or a clear.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GlSurface::~GlSurface() {
    // GL ignores the name 0, so parts that were not made need no check.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &texture_);
}

GLuint GlSurface::framebuffer() {
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        requireComplete();
    }
    return framebuffer_;
}

void GlSurface::addStencil() {
    if (stencil_ != 0) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    requireComplete();
}

void GlSurface::requireComplete() {
    // Looks at the framebuffer bound at the moment, so callers bind theirs first.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw into a picture of this size");
    }
}

void GlSurface::upload(Bitmap bitmap) {
    // Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. The bitmap must
    // have the surface's size, from which the box is taken.
    convertTranslucentPixels(bitmap, [](int channel, int alpha) { return (channel * alpha + OPAQUE / 2) / OPAQUE; });
    uploadPremultiplied({0, 0, width_, height_}, bitmap.pixels);
}

void GlSurface::uploadPremultiplied(const PixelBox& box, ByteView pixels) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, box.left, box.top, box.width(), box.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    // The smaller levels would still show the old picture, so users must sample only the full size
    // until `updateMipmaps`.
    hasMipmaps_ = false;
}

Bitmap GlSurface::download() {
    Bitmap bitmap{width_, height_, {}};
    bitmap.pixels.resize(static_cast<std::size_t>(width_ * height_) * Bitmap::CHANNELS);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // 100 at alpha 128 becomes (25500 + 64) / 128 = 199, so a round trip can be off by one. A
    // channel may exceed its alpha after blending: 200 at alpha 100 would give 510, hence the
    // limit.
    convertTranslucentPixels(
        bitmap, [](int channel, int alpha) { return std::min(OPAQUE, (channel * OPAQUE + alpha / 2) / alpha); });
    return bitmap;
}

void GlSurface::clear() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    // `glClear` obeys the scissor and the colour mask, either of which could leave old pixels
    // behind.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | (hasStencil() ? GL_STENCIL_BUFFER_BIT : 0));
}

void GlSurface::updateMipmaps() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Raised before generating, since GL fills levels only up to this one: 64 pixels shrink to 32,
    // 16 and 8.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SMALLEST_MIPMAP_LEVEL);
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps_ = true;
}

} // namespace rollgrave::host

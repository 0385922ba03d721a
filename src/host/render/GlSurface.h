#pragma once

#include "engine/display/texture/Bitmap.h"
#include "host/render/PixelBox.h"

#include <GLES3/gl3.h>

namespace rollgrave::host {

/// A GL texture with premultiplied alpha and its top row first, which can also be drawn into.
class GlSurface {
public:
    /// The content is undefined until it is uploaded or cleared.
    GlSurface(int width, int height);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint texture() const { return texture_; }
    /// A framebuffer on the texture; made on first use.
    GLuint framebuffer();
    /// Gives the framebuffer a stencil buffer, which masks need, from now on; undefined until it is cleared. Without
    /// one, drawing costs less where the CPU does it.
    void addStencil();
    bool hasStencil() const { return stencil_ != 0; }

    /// The bitmap must have the surface's size.
    void upload(Bitmap bitmap);
    void uploadPremultiplied(const PixelBox& box, ByteView pixels);
    Bitmap download();
    /// Makes it transparent. Leaves its framebuffer bound and the scissor test off.
    void clear();
    /// A surface has none until this is called, and an upload leaves it without.
    void updateMipmaps();
    bool hasMipmaps() const { return hasMipmaps_; }

private:
    /// Throws unless the bound framebuffer can be drawn into.
    static void requireComplete();

    int width_;
    int height_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
    bool hasMipmaps_ = false;
};

} // namespace rollgrave::host

#pragma once

#include "engine/display/draw/DrawList.h"
#include "host/render/GlSurface.h"
#include "host/render/QuadBuffer.h"
#include "host/render/Shaders.h"

#include <functional>
#include <span>

namespace rollgrave::host {

/// A rectangle of a framebuffer, in GL's pixels.
struct GlTarget {
    GLuint framebuffer;
    int x;
    int y;
    int width;
    int height;
    bool bottomUp; ///< true for a window, whose first row is at the bottom
};

/// Carries out draw lists whose pictures are already on the GPU.
class GlPass {
public:
    using TextureLookup = std::function<const GlSurface&(const TextureSlot&)>;

    explicit GlPass(TextureLookup textureOf);
    ~GlPass();
    GlPass(const GlPass&) = delete;
    GlPass& operator=(const GlPass&) = delete;

    void run(const DrawList& list, const GlTarget& target);

private:
    void execute(const DrawCall& call);
    void execute(const BeginLayer& begin);
    void execute(const EndLayer& end);

    GLuint sampler(TextureSmoothing smoothing, bool mipmapped) const;
    /// The innermost open layer, or else the list's target.
    GlTarget currentTarget();
    void bindTarget();
    void applyState(const DrawState& state);
    void applyClip(const Rect& clip);
    void applyProjection(const GlProgram& program) const;

    TextureLookup textureOf_;
    Shaders shaders_;
    QuadBuffer quads_;
    std::array<GLuint, 4> samplers_{};
    std::vector<std::unique_ptr<GlSurface>> layers_; ///< kept between lists; the first `openLayers_` are in use
    std::size_t openLayers_ = 0;
    std::span<const Vertex> vertices_; ///< of the list being run
    GlTarget target_{};
    Rect area_;
};

} // namespace rollgrave::host

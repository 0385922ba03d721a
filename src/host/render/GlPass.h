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
    bool bottomUp;      ///< true for a window, whose first row is at the bottom
    bool black = false; ///< starts black, as a window does, rather than transparent
};

/// Carries out draw lists whose pictures are already on the GPU.
class GlPass {
public:
    using TextureLookup = std::function<const GlSurface&(const TextureSlot&)>;

    explicit GlPass(TextureLookup textureOf);
    ~GlPass();
    GlPass(const GlPass&) = delete;
    GlPass& operator=(const GlPass&) = delete;

    /// The target must have been cleared just before when the list has a backdrop, which is kept for the next list.
    /// It needs a stencil buffer when the list uses masks, and only then.
    void run(const DrawList& list, const GlTarget& target);
    /// Whether some call of the list stamps or draws by masks, for which its target needs a stencil buffer.
    static bool usesMasks(const DrawList& list);

private:
    /// Which shader a quad needs.
    enum class QuadKind : std::uint8_t { Plain, DistanceField, Other };

    /// Draws the list's backdrop into the kept surface unless it already shows it, and copies it onto the target.
    void drawBackdrop(const DrawList& list, const GlTarget& target);
    /// Clears the stencil buffer when the list uses masks, and with `andColor` paints the list's background.
    void clearTarget(const DrawList& list, bool andColor);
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
    std::unique_ptr<GlSurface> backdrop_; ///< the picture of the last backdrop, the size of the target it was for
    std::uint64_t backdropVersion_ = 0;
    bool backdropBlack_ = false;
    std::span<const Vertex> vertices_; ///< of the list being run
    bool masks_ = false;               ///< whether it uses masks
    GlTarget target_{};
    Rect area_;
};

} // namespace rollgrave::host

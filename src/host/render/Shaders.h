#pragma once

#include "host/render/GlProgram.h"

#include <compare>
#include <map>
#include <optional>

namespace rollgrave::host {

/// The renderer's programs, each built when it is first needed.
class Shaders {
public:
    /// What a draw call needs. Leaving the rest out of the shader matters where the CPU does the drawing.
    struct Variant {
        std::size_t textureCount;
        bool colorMatrix;
        bool masking;
        bool distanceFields; ///< some quad is a distance field
        bool additive;       ///< some quad adds instead of covering

        auto operator<=>(const Variant&) const = default;
    };

    /// Draws `Vertex` quads; slot n samples texture unit n.
    const GlProgram& quads(const Variant& variant);
    /// Draws `Vertex` quads that all sample texture unit 0, which has no mipmaps, and are not distance fields.
    const GlProgram& plain();
    /// Draws the layer on texture unit 0 over its blurred silhouette, as one triangle that covers the viewport.
    const GlProgram& layer();

private:
    std::map<Variant, GlProgram> quads_;
    std::optional<GlProgram> plain_;
    std::optional<GlProgram> layer_;
};

} // namespace rollgrave::host

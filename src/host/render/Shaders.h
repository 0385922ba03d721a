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

        auto operator<=>(const Variant&) const = default;
    };

    /// Draws `Vertex` quads; slot n samples texture unit n.
    const GlProgram& quads(const Variant& variant);
    /// Draws the layer on texture unit 0 over its blurred silhouette, as one triangle that covers the viewport.
    const GlProgram& layer();

private:
    std::map<Variant, GlProgram> quads_;
    std::optional<GlProgram> layer_;
};

} // namespace rollgrave::host

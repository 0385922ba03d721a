/*
 * Holds the GLSL sources and builds each program when it is first asked for. Quads get a program
 * for each variant, with preprocessor lines that leave out what the variant does not need; the
 * plain and the layer program exist once. Colours leave all of them with premultiplied alpha. A
 * program is made current here at most when it is built, so callers must call `use` before they
 * set uniforms.
 */
#include "host/render/Shaders.h"

#include <fmt/format.h>

namespace rollgrave::host {
namespace {

// The option bytes arrive as 0 to 255. Slot and additive stay whole numbers, while edge and
// softness are scaled to 0 to 1, so an edge of 128 becomes about 0.5. They are flat because a
// blend of two slots would mean nothing.
constexpr const char* QUAD_VERTEX_SHADER = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexOptions;
uniform vec4 projection; // scale in xy, offset in zw
out vec2 uv;
out vec4 color;
flat out vec4 options; // slot, additive, edge, softness

void main() {
    uv = positionAndUv.zw;
    color = vertexColor;
    options = vertexOptions / vec4(1.0, 1.0, 255.0, 255.0);
    gl_Position = vec4(positionAndUv.xy * projection.xy + projection.zw, 0.0, 1.0);
}
)";

// GLSL ES wants constant indices for sampler arrays, hence one comparison for each slot; a quad
// that matches none keeps a white texel and shows its plain colour. For a distance field with edge
// 0.5 and fade 0.1, alpha rises from 0 at 0.4 to 1 at 0.6. The derivatives are taken outside the
// branch, where they are defined. Masking tests the texel's alpha before the vertex colour counts.
// The colour matrix works on straight colours, and the lower bound on alpha avoids a division by
// zero.
constexpr const char* QUAD_FRAGMENT_SHADER = R"(
in vec2 uv;
in vec4 color;
flat in vec4 options;
uniform sampler2D pictures[4];
uniform vec4 mipmapBias;
uniform mat4 colorFactors;
uniform vec4 colorOffsets;
out vec4 result;

#define SAMPLE(slot) if (int(options.x) == slot) texel = texture(pictures[slot], uv, mipmapBias[slot]);

void main() {
    vec4 texel = vec4(1.0);
#if TEXTURE_COUNT > 0
    SAMPLE(0)
#endif
#if TEXTURE_COUNT > 1
    SAMPLE(1)
#endif
#if TEXTURE_COUNT > 2
    SAMPLE(2)
#endif
#if TEXTURE_COUNT > 3
    SAMPLE(3)
#endif

#if DISTANCE_FIELDS
    // A distance field fades over about one pixel of the target, whatever its scale.
    float fade = max(0.65 * length(vec2(dFdx(texel.a), dFdy(texel.a))), max(options.w, 0.002));
    if (options.z > 0.0) {
        texel = vec4(smoothstep(max(options.z - fade, 0.0), options.z + fade, texel.a));
    }
#endif
    result = texel * vec4(color.rgb * color.a, color.a);

#if MASKING
    if (texel.a < 0.5) {
        discard;
    }
#endif
#if COLOR_MATRIX
    vec4 straight = vec4(result.rgb / max(result.a, 0.0001), result.a);
    straight = clamp(colorFactors * straight + colorOffsets, 0.0, 1.0);
    result = vec4(straight.rgb * straight.a, straight.a);
#endif
#if ADDITIVE
    // With premultiplied blending, a colour without alpha is added.
    result.a *= 1.0 - options.y;
#endif
}
)";

// The common case, kept to a single sample and a product: one picture without mipmaps, every quad drawing from it,
// plainly or additively. Software renderers have a much faster path for a shader of this shape.
constexpr const char* PLAIN_VERTEX_SHADER = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexOptions;
uniform vec4 projection; // scale in xy, offset in zw
out vec2 uv;
out vec4 color; // premultiplied; without alpha where the quad adds

void main() {
    uv = positionAndUv.zw;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a * (1.0 - vertexOptions.y));
    gl_Position = vec4(positionAndUv.xy * projection.xy + projection.zw, 0.0, 1.0);
}
)";

// The product of two premultiplied colours is premultiplied again, so nothing needs to follow.
constexpr const char* PLAIN_FRAGMENT_SHADER = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, uv) * color;
}
)";

// Needs no attributes: the vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3). That one
// triangle covers the whole target, on which uv runs from 0 to 1.
constexpr const char* LAYER_VERTEX_SHADER = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Averages the layer's alpha over an ellipse with the radii `blur`, weighting taps near the centre
// more, and puts the coloured silhouette beneath the content. The square root spreads the taps
// evenly by area. Where the content has alpha 0.75 and the silhouette 0.4, the latter adds 0.4 *
// 0.25 = 0.1, which makes 0.85.
constexpr const char* LAYER_FRAGMENT_SHADER = R"(
in vec2 uv;
uniform sampler2D layer;
uniform vec4 color;
uniform vec2 blur;
uniform vec2 offset;
uniform float strength;
out vec4 result;

const int TAPS = 48;
const float GOLDEN_ANGLE = 2.399963;

void main() {
    float covered = 0.0;
    float total = 0.0;
    for (int tap = 0; tap < TAPS; ++tap) { // a spiral that fills the disc evenly
        float share = (float(tap) + 0.5) / float(TAPS);
        float angle = float(tap) * GOLDEN_ANGLE;
        float weight = exp(-2.0 * share);
        covered += weight * textureLod(layer, uv - offset + sqrt(share) * blur * vec2(cos(angle), sin(angle)), 0.0).a;
        total += weight;
    }
    float silhouette = min(covered / total * strength, 1.0) * color.a;
    vec4 content = textureLod(layer, uv, 0.0);
    result = content + vec4(color.rgb, 1.0) * silhouette * (1.0 - content.a);
}
)";

} // namespace

const GlProgram& Shaders::quads(const Variant& variant) {
    if (const auto known = quads_.find(variant); known != quads_.end()) {
        return known->second;
    }
    // The definitions must stand before the code that tests them; `:d` prints a bool as 0 or 1.
    const auto source = fmt::format(
        "#define TEXTURE_COUNT {}\n#define COLOR_MATRIX {:d}\n#define MASKING {:d}\n#define DISTANCE_FIELDS {:d}\n"
        "#define ADDITIVE {:d}\n{}",
        variant.textureCount, variant.colorMatrix, variant.masking, variant.distanceFields, variant.additive,
        QUAD_FRAGMENT_SHADER);
    const GlProgram& program = quads_.try_emplace(variant, QUAD_VERTEX_SHADER, source).first->second;
    program.use();
    // Sampler units are kept by the program, so setting them once after it is built is enough.
    // Samplers beyond `textureCount` are not read by this variant.
    for (std::size_t unit = 0; unit < variant.textureCount; ++unit) {
        glUniform1i(program.uniform(fmt::format("pictures[{}]", unit).c_str()), static_cast<GLint>(unit));
    }
    return program;
}

const GlProgram& Shaders::plain() {
    if (!plain_) {
        plain_.emplace(PLAIN_VERTEX_SHADER, PLAIN_FRAGMENT_SHADER);
        plain_->use();
        glUniform1i(plain_->uniform("picture"), 0);
    }
    return *plain_;
}

const GlProgram& Shaders::layer() {
    if (!layer_) {
        // The sampler is not set here: uniforms start at 0, so `layer` reads from unit 0 unless a
        // caller changes it.
        layer_.emplace(LAYER_VERTEX_SHADER, LAYER_FRAGMENT_SHADER);
    }
    return *layer_;
}

} // namespace rollgrave::host

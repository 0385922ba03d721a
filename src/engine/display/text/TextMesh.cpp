/*
 * Builds a quad for each glyph that has a visible box. A distance-field font with an effect gets a
 * second set of quads behind the letters, whose edge is derived from the letters' own, so the
 * letters' layer has to be settled first. Colour, edge and softness are stored per vertex, which
 * lets both layers share one mesh.
 */
#include "engine/display/text/TextMesh.h"

#include <algorithm>

namespace rollgrave::inline engine {
namespace {

constexpr double REGULAR_EDGE = 0.5;
constexpr double BOLD_EXTRA_EMS = 0.02;
/// Below this the field is flat, and the corners of the glyph's box would show.
constexpr double LOWEST_EDGE = 0.05;

/// One copy of all the glyphs. Edge and softness are values of the distance field.
struct GlyphLayer {
    Color color;
    double alpha;
    double edge;
    double softness;
    Point offset{};
};

void addGlyphs(Mesh& mesh, const TextLayout& layout, const GlyphLayer& layer) {
    for (const auto& [glyph, pen, index] : layout.glyphs) {
        if (glyph->box.isEmpty()) {
            continue;
        }
        const Rect area{pen.x + layer.offset.x + glyph->box.x * layout.scale,
                        pen.y + layer.offset.y + glyph->box.y * layout.scale, glyph->box.width * layout.scale,
                        glyph->box.height * layout.scale};
        for (Vertex vertex : makeQuad(area, glyph->uv, layer.color, layer.alpha)) {
            vertex.edge = toVertexByte(layer.edge);
            vertex.softness = toVertexByte(layer.softness);
            mesh.vertices.push_back(vertex);
        }
    }
}

GlyphLayer outerLayerOf(const DistanceFieldStyle& style, const GlyphLayer& letters, double fieldPerEm) {
    // Limits the reach so that the outer edge stays at or above LOWEST_EDGE: letters at 0.5 allow
    // at most 0.45. The inner max keeps the upper bound from falling below the lower, as
    // std::clamp requires.
    const double reach = std::clamp(style.reach * fieldPerEm, 0.0, std::max(0.0, letters.edge - LOWEST_EDGE));
    switch (style.mode) {
    case DistanceFieldStyle::Mode::Outline:
        return {style.outerColor, style.outerAlpha, letters.edge - reach, letters.softness};
    case DistanceFieldStyle::Mode::Glow:
        // Centred halfway out: with an edge of 0.5 and a reach of 0.2, the glow lies at 0.4 with
        // softness 0.1, and 0.4 - 0.1 is the 0.3 where an outline would lie.
        return {style.outerColor, style.outerAlpha, letters.edge - reach / 2, reach / 2};
    default: return {style.outerColor, style.outerAlpha, letters.edge, reach / 4, style.shadowOffset};
    }
}

} // namespace

Mesh buildTextMesh(const TextLayout& layout, const BitmapFont& font, const TextFormat& format,
                   const DistanceFieldStyle& style) {
    Mesh mesh{{font.texture()->picture()}, {}};
    GlyphLayer letters{format.color, 1, 0, 0};
    if (font.spread() > 0) {
        // Converts ems to field values, the whole range of 0 to 1 covering twice the spread. Size
        // 32 and spread 4 give 4, so bold lowers the edge by 0.02 * 4, from 0.5 to 0.42.
        const double fieldPerEm = font.size() / (2 * font.spread());
        letters.edge = std::max(REGULAR_EDGE - (format.bold ? BOLD_EXTRA_EMS * fieldPerEm : 0), LOWEST_EDGE);
        letters.softness = style.softness / 2;
        if (style.mode != DistanceFieldStyle::Mode::Basic) {
            addGlyphs(mesh, layout, outerLayerOf(style, letters, fieldPerEm));
        }
    }
    addGlyphs(mesh, layout, letters);
    return mesh;
}

} // namespace rollgrave::inline engine

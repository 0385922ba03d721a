/*
 * Draws letters with FreeType at a multiple of the wanted size and reduces them to white bitmaps
 * whose alpha holds plain coverage or a distance field. `drawGlyphs` opens the face once and, for
 * each code, loads the outline, thickens it, renders it and hands the result to `reduceGlyph`.
 * `FineGlyph` merely borrows the face's single glyph slot, which the next load overwrites, so a
 * letter must be fully reduced before the next one is loaded.
 */
#include "packer/art/pixels/Typeface.h"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include <memory>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace rollgrave::packer {
namespace {

/// Letters are drawn this many times finer than they are stored.
constexpr int OVERSAMPLING = 4;
// FreeType counts outline coordinates and advances in 64ths of a pixel.
constexpr int FIXED_ONE = 64;

struct EdgePoint {
    float x;
    float y;
};

/// A letter drawn at the finer scale, addressed in fine pixels from the pen.
struct FineGlyph {
    const FT_GlyphSlotRec& slot;

    int left() const { return slot.bitmap_left; }
    // FreeType counts `bitmap_top` upwards from the baseline, while y runs down here: a top of 20
    // puts the first row at y = -20.
    int top() const { return -slot.bitmap_top; }
    int right() const { return left() + static_cast<int>(slot.bitmap.width); }
    int bottom() const { return top() + static_cast<int>(slot.bitmap.rows); }

    // Positions outside the bitmap count as empty, so `edge` and `meanCoverage` may ask beyond its
    // borders.
    float coverage(int x, int y) const {
        const bool inside = x >= left() && x < right() && y >= top() && y < bottom();
        return inside ? slot.bitmap.buffer[(y - top()) * slot.bitmap.pitch + x - left()] / 255.0f : 0;
    }

    /// Of one stored pixel.
    float meanCoverage(int x, int y) const {
        float sum = 0;
        for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i) {
            // The remainder walks the columns and the quotient the rows of a 4 by 4 block. Stored
            // pixel -1 covers the fine pixels -4 to -1, so the blocks join without a gap at the
            // pen.
            sum += coverage(x * OVERSAMPLING + i % OVERSAMPLING, y * OVERSAMPLING + i / OVERSAMPLING);
        }
        return sum / (OVERSAMPLING * OVERSAMPLING);
    }

    /// Where the coverage crosses one half, in stored pixels.
    std::vector<EdgePoint> edge() const {
        std::vector<EdgePoint> points;
        // Starts one fine pixel outside the bitmap, so that ink touching its border still gets a
        // crossing there. Comparing with just the right and lower neighbours visits a pair once.
        for (int y = top() - 1; y <= bottom(); ++y) {
            for (int x = left() - 1; x <= right(); ++x) {
                const float here = coverage(x, y) - 0.5f;
                for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(0, 1)}) {
                    if (const float next = coverage(x + dx, y + dy) - 0.5f; (here < 0) != (next < 0)) {
                        // Linear interpolation between two pixel centres: 0.3 here and -0.1 next
                        // give 0.3 / 0.4, three quarters of the way. The signs differ, so the
                        // divisor cannot be zero.
                        const float share = here / (here - next);
                        points.push_back({(float(x) + 0.5f + float(dx) * share) / OVERSAMPLING,
                                          (float(y) + 0.5f + float(dy) * share) / OVERSAMPLING});
                    }
                }
            }
        }
        return points;
    }
};

// Without edge points the result is infinite, which `reduceGlyph` clamps to fully clear or fully
// opaque.
float distanceToEdge(const std::vector<EdgePoint>& edge, float x, float y) {
    float nearest = INFINITY;
    for (const EdgePoint& point : edge) {
        nearest = std::min(nearest, (point.x - x) * (point.x - x) + (point.y - y) * (point.y - y));
    }
    return std::sqrt(nearest);
}

Glyph reduceGlyph(char32_t code, const FineGlyph& fine, const GlyphStyle& style) {
    // Rounds down also left of the pen and above the baseline, where integer division would round
    // towards zero: -5 belongs to stored pixel -2, not -1.
    const auto stored = [](int finePixels) { return static_cast<int>(std::floor(double(finePixels) / OVERSAMPLING)); };
    const int border = std::max(1, style.spread);
    // Emboldening the outline does not touch the slot's advance, so half of the added stroke width
    // is added here: a weight of 0.1 at size 40 adds 2 pixels.
    Glyph glyph{code,
                {},
                stored(fine.left()) - border,
                stored(fine.top()) - border,
                double(fine.slot.advance.x) / (FIXED_ONE * OVERSAMPLING) + style.weight * style.size / 2};
    // A letter without ink, such as a space, keeps its advance and gets no pixels.
    if (fine.right() == fine.left()) {
        return glyph;
    }
    // The extra 1 turns the last inked pixel into an exclusive end. Fine columns -5 up to 10 with
    // a border of 1 give left -3 and width 7.
    glyph.pixels =
        Pixels(stored(fine.right()) + 1 + border - glyph.left, stored(fine.bottom()) + 1 + border - glyph.top);
    const std::vector<EdgePoint> edge = fine.edge();
    for (int row = 0; row < glyph.pixels.height; ++row) {
        for (int column = 0; column < glyph.pixels.width; ++column) {
            const int x = glyph.left + column;
            const int y = glyph.top + row;
            float alpha = fine.meanCoverage(x, y);
            if (style.spread > 0) {
                const float distance = distanceToEdge(edge, float(x) + 0.5f, float(y) + 0.5f);
                // Coverage merely picks the side of the edge; the distance sets the value. With a
                // spread of 4, two pixels inside give 0.5 + 2 / 8 = 0.75, and four or more outside
                // give 0.
                alpha = std::clamp(0.5f + std::copysign(distance, alpha - 0.5f) / float(2 * style.spread), 0.0f, 1.0f);
            }
            glyph.pixels.at(column, row) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
        }
    }
    return glyph;
}

} // namespace

std::vector<Glyph> drawGlyphs(const Place& place, const std::string& fontFile, std::u32string_view codes,
                              const GlyphStyle& style) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees the face. The face reads `fontFile` in place, so those bytes
    // must outlive it.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(fontFile.data()),
                           static_cast<FT_Long>(fontFile.size()), 0, &face) ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.size * OVERSAMPLING))) {
        fail(place, "the font file cannot be used");
    }
    std::vector<Glyph> glyphs;
    for (const char32_t code : codes) {
        // Glyph 0 is the font's sign for a missing letter. It is wanted for code 0, but for
        // another code it means that the font lacks the letter.
        const FT_UInt index = code == 0 ? 0 : FT_Get_Char_Index(face, code);
        // Embedded bitmaps are skipped because the emboldening below needs an outline.
        if ((index == 0 && code != 0) || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
            fail(place, "the font has no letter U+{:04X}", static_cast<std::uint32_t>(code));
        }
        // Has to come before rendering, which turns the outline into a bitmap. A weight of 0.05 at
        // size 40 is 512 units, or 8 fine pixels.
        FT_Outline_Embolden(&face->glyph->outline, std::lround(style.weight * style.size * OVERSAMPLING * FIXED_ONE));
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        glyphs.push_back(reduceGlyph(code, {*face->glyph}, style));
    }
    return glyphs;
}

} // namespace rollgrave::packer

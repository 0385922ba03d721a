#pragma once

#include "packer/art/pixels/Pixels.h"
#include "packer/core/SourceError.h"

namespace rollgrave::packer {

struct GlyphStyle {
    int size = 0;      ///< Pixels to the em.
    int spread = 0;    ///< Reach of the distance field in pixels; 0 for plain coverage.
    double weight = 0; ///< Added to the width of every stroke, in ems.
};

/// One letter in white. Measures are in pixels from the pen on the baseline, with y down.
struct Glyph {
    char32_t code = 0;
    Pixels pixels;
    int left = 0;
    int top = 0;
    double advance = 0;
};

/// Draws letters of a font file; code 0 is its sign for a missing letter. Fails at `place` for one that it lacks.
std::vector<Glyph> drawGlyphs(const Place& place, const std::string& fontFile, std::u32string_view codes,
                              const GlyphStyle& style);

} // namespace rollgrave::packer

#pragma once

#include "engine/display/draw/Mesh.h"
#include "engine/display/text/DistanceFieldStyle.h"
#include "engine/display/text/TextLayout.h"

namespace rollgrave::inline engine {

/// The quads of a laid-out text. All the outlines, glows or shadows come first, so that none covers a neighbour.
Mesh buildTextMesh(const TextLayout& layout, const BitmapFont& font, const TextFormat& format,
                   const DistanceFieldStyle& style);

} // namespace rollgrave::inline engine

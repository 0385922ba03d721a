#pragma once

#include "engine/display/texture/Bitmap.h"

#include <functional>

namespace rollgrave::host {

/// Decodes a PNG file from the top in bands of `bandHeight` rows (the last may be lower), so that a large picture is
/// never in memory as a whole. False, possibly after some bands, for a damaged, interlaced or other kind of file.
bool readPngBands(ByteView file, int bandHeight, const std::function<void(const Bitmap&)>& onBand);

} // namespace rollgrave::host

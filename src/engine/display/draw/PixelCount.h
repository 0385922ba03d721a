#pragma once

#include "engine/display/draw/DrawList.h"

namespace rollgrave::inline engine {

/// What a renderer writes to carry out one draw list, in pixels of its target, by kind of work. It follows the GPU
/// pass of `host/render` (scissored clears, a layer per glow or shadow) but needs no GPU, so it counts the same on
/// every machine and guards against overdraw creeping back.
struct PixelCount {
    double cleared = 0;    ///< the target's own clear and the clears of layers
    double pictures = 0;   ///< blended quads that sample a picture, distance fields included
    double plain = 0;      ///< blended quads of one colour
    double masks = 0;      ///< stencil stamps, which write no colour
    double composited = 0; ///< layers drawn back over their silhouettes, each pixel of which samples the layer often
    double copied = 0;     ///< the kept picture of the backdrop, copied onto the target
    std::size_t layers = 0;
    std::size_t calls = 0;

    /// Every pixel written, masks included.
    double total() const { return cleared + pictures + plain + masks + composited + copied; }
    PixelCount& operator+=(const PixelCount& other);
};

/// Counts the pixels written when `list` is stretched over a target of `width` x `height` pixels. With
/// `backdropKept`, the renderer holds the picture of the list's backdrop from an earlier list.
PixelCount countPixels(const DrawList& list, int width, int height, bool backdropKept = false);

} // namespace rollgrave::inline engine

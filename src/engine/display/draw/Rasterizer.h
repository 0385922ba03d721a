#pragma once

#include "engine/display/draw/DrawList.h"

namespace rollgrave::inline engine {

class DisplayObject;

/// The port through which the host turns a draw list into pixels in memory.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// Stretches the list's area over a bitmap of the given size. Throws std::runtime_error when it cannot draw.
    virtual Bitmap rasterize(const DrawList& list, int width, int height) = 0;

    /// Draws a node alone, without its own transformation, at `scale` pixels per unit. `area` is in the node's
    /// coordinates and defaults to its bounds; without a background the rest stays transparent.
    Bitmap drawToBitmap(const DisplayObject& node, std::optional<Rect> area = {}, double scale = 1,
                        std::optional<Color> background = {});
};

} // namespace rollgrave::inline engine

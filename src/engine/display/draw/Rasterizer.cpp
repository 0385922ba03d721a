/*
 * Paints one node into a fresh draw list and passes that to the virtual `rasterize`.
 */
#include "engine/display/draw/Rasterizer.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/draw/Painter.h"

#include <algorithm>

namespace rollgrave::inline engine {

Bitmap Rasterizer::drawToBitmap(const DisplayObject& node, std::optional<Rect> area, double scale,
                                std::optional<Color> background) {
    const Rect shown = area ? *area : node.localBounds();
    const int width = std::max(1, static_cast<int>(shown.width * scale));
    const int height = std::max(1, static_cast<int>(shown.height * scale));
    DrawList list;
    // The area is worked out again from whole pixels to keep the scale exact: 10.7 units at scale
    // 2 give 21 pixels, which show 10.5 units.
    Painter(list, {shown.x, shown.y, width / scale, height / scale}).draw(node, Matrix{});
    list.background = background;
    return rasterize(list, width, height);
}

} // namespace rollgrave::inline engine

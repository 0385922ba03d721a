#pragma once

#include "toolkit/clips/Clip.h"

#include <span>

namespace rollgrave::gui {

/// Lays a window's drawing, made for the upright canvas, on a turned device. Where the drawing has a band across it
/// that no part crosses, the parts above that band and those below it are put side by side, each block centred on
/// its own, so that the drawing is wider than high and can be shown large; otherwise the parts stay as drawn.
class TurnedLayout {
public:
    /// Arranges the parts of `content` that are not in `skipped` to fill a room of the shape of `room`, and gives
    /// the size in content units of what it then shows around the origin, from the origin to the farthest edge in x
    /// and in y. A coordinate of a part that its window has set since the last call starts from there. Without
    /// `rearranging`, it only measures the drawing as it stands.
    Point arrange(toolkit::Clip& content, std::span<const std::string_view> skipped, Point room,
                  bool rearranging = true);
    /// Puts every part back where it was drawn, but for what its window has set since.
    void restore();

private:
    struct Moved {
        std::weak_ptr<DisplayObject> part;
        Point drawn;  ///< Where the drawing or its window put it.
        Point placed; ///< Where this put it.
    };

    std::vector<Moved> moved_;
};

} // namespace rollgrave::gui

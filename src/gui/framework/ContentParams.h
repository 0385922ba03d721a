#pragma once

#include "engine/animation/tween/Tween.h"

namespace rollgrave::gui {

/// A state of a window's content, as far as it is given.
struct ContentParams {
    std::optional<Point> position;
    std::optional<double> rotation;
    std::optional<double> scale;
    std::optional<double> alpha;

    void applyTo(DisplayObject& content) const;
    /// Makes it the goal of a tween.
    Tween& applyTo(Tween& tween) const;
};

} // namespace rollgrave::gui

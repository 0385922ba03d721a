#pragma once

#include "engine/display/Color.h"

#include <array>
#include <numbers>
#include <variant>

namespace rollgrave::inline engine {

/// Recolours a node and everything inside it. Costs one draw call and no off-screen pass.
struct ColorMatrixFilter {
    /// Rows for red, green, blue and alpha, each four factors and an offset; channels run from 0 to 1.
    std::array<float, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// -1 gives grey, 0 no change, 1 twice the saturation.
    ColorMatrixFilter& adjustSaturation(double amount);
    /// -1 gives black, 0 no change, 1 white.
    ColorMatrixFilter& adjustBrightness(double amount);
    /// Makes this filter do what it did and then what `next` does.
    ColorMatrixFilter& concat(const ColorMatrixFilter& next);

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// A blurred silhouette behind a node. Costs an off-screen pass; texts have cheaper effects of their own.
struct GlowFilter {
    Color color = 0xFFFF00;
    double alpha = 1;
    double blur = 6;     ///< reach in the node's units
    double strength = 1; ///< multiplies the blurred coverage; high values give a hard rim

    bool operator==(const GlowFilter&) const = default;
};

/// A glow that is moved away from the node.
struct DropShadowFilter {
    double distance = 4;                 ///< in the node's units
    double angle = std::numbers::pi / 4; ///< radians, clockwise from the right
    Color color = BLACK;
    double alpha = 0.5;
    double blur = 4;
    double strength = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

/// Filters are plain values: to animate one, set it again.
using Filter = std::variant<ColorMatrixFilter, GlowFilter, DropShadowFilter>;

} // namespace rollgrave::inline engine

#pragma once

#include "packer/art/language/Arguments.h"

#include <array>
#include <cstdint>
#include <variant>

namespace rollgrave::packer {

/// A picture of the atlas.
struct PictureContent {
    size_t entry = 0;
    std::optional<Point> size; ///< Stretches, slices or tiles the picture to this size, centred on the node.
    Point anchor;              ///< Moves a sized picture by these shares of its size, so that an edge lies on the node.
    std::optional<std::array<double, 4>> slice; ///< The borders that keep their size: left, top, right, bottom.
    bool tiled = false;
    bool bare = false; ///< Named, it is the image itself instead of a clip around it.
    std::optional<std::uint32_t> tint;
};

struct TextContent {
    Point box;
    Point anchor;
    std::string font;
    double size = 0;
    std::uint32_t colour = 0;
    std::uint32_t edgeColour = 0;
    double outline = 0;
    bool wraps = false;
    std::string sample; ///< Shown by the preview tool only.
};

struct SymbolContent {
    std::string name;
};

struct ArmatureContent {
    std::string name;
    std::string label;
};

/// One part of a symbol or armature: a group, or a leaf that shows something.
struct SceneNode {
    Place place;
    std::string name;
    Placement placement;
    std::variant<std::monostate, PictureContent, TextContent, SymbolContent, ArmatureContent> content;
    std::vector<SceneNode> children;
    bool shorthand = false; ///< As for `Statement`.
    bool pressable = false;
    bool additive = false;

    bool isGroup() const { return std::holds_alternative<std::monostate>(content); }
};

} // namespace rollgrave::packer

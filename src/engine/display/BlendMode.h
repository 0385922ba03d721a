#pragma once

#include <cstdint>

namespace rollgrave::inline engine {

/// How a node's pixels combine with those already drawn.
enum class BlendMode : std::uint8_t {
    Auto, ///< as the parent; Normal at the root
    Normal,
    Add,
    Multiply,
    Screen,
    Erase, ///< clears what it covers; meant for render textures
};

} // namespace rollgrave::inline engine

/*
 * Packs and unpacks colours held as three 8-bit channels in one integer.
 */
#pragma once

#include <cstdint>

namespace rollgrave::inline engine {

/// A colour without alpha, as 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

constexpr std::uint8_t redOf(Color color) {
    return static_cast<std::uint8_t>(color >> 16);
}
constexpr std::uint8_t greenOf(Color color) {
    // The cast keeps the low 8 bits and so drops red: 0x123456 shifted is 0x1234, which gives
    // 0x34.
    return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t blueOf(Color color) {
    return static_cast<std::uint8_t>(color);
}

constexpr Color makeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Color{red} << 16 | Color{green} << 8 | Color{blue};
}

} // namespace rollgrave::inline engine

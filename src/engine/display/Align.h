#pragma once

#include <cstdint>

namespace rollgrave::inline engine {

/// Where something sits in a wider or taller space.
enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Center, Bottom };

/// The share of the spare room that goes before the thing: 0, 0.5 or 1.
constexpr double shareBefore(HorizontalAlign align) {
    return static_cast<int>(align) / 2.0;
}
constexpr double shareBefore(VerticalAlign align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace rollgrave::inline engine

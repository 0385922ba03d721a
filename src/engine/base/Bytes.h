#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rollgrave::inline engine {

/// Raw binary data: a file, a request body, a byte array inside a `Value`.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Views of the same memory; they live as long as their argument.
inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace rollgrave::inline engine

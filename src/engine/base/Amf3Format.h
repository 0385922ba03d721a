#pragma once

#include <cstdint>

/// The constants that the AMF3 encoder and decoder share.
namespace rollgrave::inline engine::amf3 {

enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
};

inline constexpr std::int64_t MIN_INTEGER = -(1 << 28);
inline constexpr std::int64_t MAX_INTEGER = (1 << 28) - 1;

/// The low bits of a header. Without `INLINE` the remaining bits are an index into a reference table.
inline constexpr std::uint32_t INLINE = 1;
inline constexpr std::uint32_t INLINE_TRAITS = 2;
inline constexpr std::uint32_t EXTERNALIZABLE = 4;
inline constexpr std::uint32_t DYNAMIC = 8;

} // namespace rollgrave::inline engine::amf3

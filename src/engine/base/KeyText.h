#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

/// Comparing and hashing the names of members, which are mostly short: in a few loads of whole words, each within the
/// text, rather than in a call that walks it byte by byte.
namespace rollgrave::inline engine::keytext {

template <class Word>
Word wordAt(const char* text) {
    Word word;
    std::memcpy(&word, text, sizeof(Word));
    return word;
}

/// Whether two texts of `size` bytes are the same.
inline bool same(const char* one, const char* other, std::size_t size) {
    if (size > 16) {
        return std::memcmp(one, other, size) == 0;
    }
    // Two loads that overlap as much as `size` leaves them, so that every byte is compared and none beyond.
    if (size >= 8) {
        return wordAt<std::uint64_t>(one) == wordAt<std::uint64_t>(other) &&
               wordAt<std::uint64_t>(one + size - 8) == wordAt<std::uint64_t>(other + size - 8);
    }
    if (size >= 4) {
        return wordAt<std::uint32_t>(one) == wordAt<std::uint32_t>(other) &&
               wordAt<std::uint32_t>(one + size - 4) == wordAt<std::uint32_t>(other + size - 4);
    }
    return size == 0 || (one[0] == other[0] && one[size / 2] == other[size / 2] && one[size - 1] == other[size - 1]);
}

inline bool same(std::string_view one, std::string_view other) {
    return one.size() == other.size() && same(one.data(), other.data(), one.size());
}

/// A hash of every byte of `text`, mixed into all bits of the result, so that a table may take its low bits.
inline std::size_t hash(std::string_view text) {
    const char* bytes = text.data();
    const std::size_t size = text.size();
    if (size > 16) {
        return std::hash<std::string_view>()(text);
    }
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    if (size >= 8) {
        low = wordAt<std::uint64_t>(bytes);
        high = wordAt<std::uint64_t>(bytes + size - 8);
    } else if (size >= 4) {
        low = wordAt<std::uint32_t>(bytes);
        high = wordAt<std::uint32_t>(bytes + size - 4);
    } else if (size > 0) {
        low = std::uint64_t{static_cast<unsigned char>(bytes[0])} |
              std::uint64_t{static_cast<unsigned char>(bytes[size / 2])} << 8 |
              std::uint64_t{static_cast<unsigned char>(bytes[size - 1])} << 16;
    }
    std::uint64_t mixed = (low * 0x9E3779B97F4A7C15) ^ std::rotl(high * 0xC2B2AE3D27D4EB4F, 31) ^ size;
    mixed ^= mixed >> 33;
    mixed *= 0xFF51AFD7ED558CCD;
    mixed ^= mixed >> 33;
    return static_cast<std::size_t>(mixed);
}

} // namespace rollgrave::inline engine::keytext

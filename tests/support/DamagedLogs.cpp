/*
 * Builds byte sequences for tests that read damaged action logs. One builder nests length claims,
 * so that a reader trying each header would go over nearly the same bytes again and again; the
 * other fills a buffer from a fixed seed.
 */
#include "support/DamagedLogs.h"

#include <iterator>

namespace rollgrave::test {

Bytes overlappingHeaders(std::size_t size) {
    constexpr std::size_t EVERY = 64;
    // Writes four bytes whatever the value, so the lengths below can subtract a fixed 4. The value
    // must fit in 29 bits.
    const auto u29 = [](Bytes& out, std::size_t value) {
        out.push_back(static_cast<std::uint8_t>(value >> 22 | 0x80));
        out.push_back(static_cast<std::uint8_t>((value >> 15 & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>((value >> 8 & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    };
    const std::size_t textEnd = size - 1;
    Bytes bytes;
    // With `size` 200, headers start at 0, 64 and 128. The first claims 200 - 0 - 5 = 195 bytes,
    // and its text claims 199 - 11 - 4 = 184, from byte 15 up to the last byte. Below 65 bytes no
    // header fits.
    while (bytes.size() + EVERY <= textEnd) {
        const std::size_t at = bytes.size();
        bytes.push_back(0x0C);
        u29(bytes, (size - at - 5) << 1 | 1);
        // An object of dynamic members, the first one "k", a text.
        const std::uint8_t head[] = {0x0A, 0x0B, 0x01, 0x03, 'k', 0x06};
        bytes.insert(bytes.end(), std::begin(head), std::end(head));
        u29(bytes, (textEnd - bytes.size() - 4) << 1 | 1);
        bytes.resize(at + EVERY, 'x');
    }
    bytes.resize(textEnd, 'x');
    bytes.push_back(0x03); // the name of a second member, whose value is cut off
    return bytes;
}

Bytes junk(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : bytes) {
        // Unsigned arithmetic wraps, so the sequence is the same on each platform. The byte comes
        // from the higher bits because the lowest bits of such a generator repeat quickly.
        state = state * 1103515245 + 12345;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

} // namespace rollgrave::test

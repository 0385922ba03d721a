/*
 * Converts bytes to hexadecimal, and to and from Base64, percent-escaped text and the zlib format.
 * The functions share no state. Malformed input gives `nullopt` from the Base64 and zlib decoders,
 * while percent decoding copies what it cannot read, and a failed compression throws.
 */
#include "engine/base/Encoding.h"

#include "engine/base/Text.h"

#include <charconv>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <stdexcept>
#include <zlib.h>

namespace rollgrave::inline engine {

std::string encodeHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string encodeBase64(ByteView bytes) {
    // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // writes: 1 byte needs 3 / 3 * 4 + 1 = 5. The returned size leaves the NUL out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int size = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + size};
}

std::optional<Bytes> decodeBase64(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return Bytes();
    }
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), asBytes(text).data(), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes, to be cut off here: "TQ==" gives size 3 and
    // padding 2, which leaves one byte. Its failure, -1, is below any padding.
    const int padding = text.ends_with("=") + text.ends_with("==");
    if (size <= padding) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (const char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alphanumeric || keep.find(c) != keep.npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        std::uint8_t byte = 0;
        // Both digits must be consumed, so "%4G" stays as it stands. Decoded bytes are not looked
        // at again: "%2541" gives "%41".
        const bool escape =
            text.size() >= 3 && text[0] == '%' && std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr == &text[2] + 1;
        decoded += escape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

bool isWebAddress(std::string_view address) {
    const std::string start = toLower(address.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

Bytes compressZlib(ByteView bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    if (compress(packed.data(), &size, bytes.data(), bytes.size()) != Z_OK) {
        throw std::runtime_error("zlib could not compress");
    }
    packed.resize(size);
    return packed;
}

std::optional<Bytes> decompressZlib(ByteView bytes, std::size_t maxSize) {
    // The format does not store the unpacked size, so the room doubles until it fits.
    for (std::size_t room = 4 * bytes.size() + 64;; room *= 2) {
        Bytes unpacked(std::min(room, maxSize));
        uLongf size = unpacked.size();
        const int result = uncompress(unpacked.data(), &size, bytes.data(), bytes.size());
        if (result == Z_OK) {
            unpacked.resize(size);
            return unpacked;
        }
        // Only Z_BUF_ERROR is worth another round, and only while the room was below `maxSize`.
        if (result != Z_BUF_ERROR || room >= maxSize) {
            return std::nullopt;
        }
    }
}

} // namespace rollgrave::inline engine

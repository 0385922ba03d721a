#pragma once

#include "engine/base/Bytes.h"

#include <optional>
#include <string>

/// Ways to carry bytes as text, or in fewer bytes.
namespace rollgrave::inline engine {

/// Lower case.
std::string encodeHex(ByteView bytes);

/// RFC 4648, padded.
std::string encodeBase64(ByteView bytes);
std::optional<Bytes> decodeBase64(std::string_view text);

/// Writes every byte as "%XX", except letters, digits and the characters of `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = "-._~");
/// Leaves "+" and malformed escapes as they are.
std::string percentDecode(std::string_view text);

/// Whether the address starts with "http://" or "https://", in any case.
bool isWebAddress(std::string_view address);

/// The zlib format (RFC 1950).
Bytes compressZlib(ByteView bytes);
/// None when the data is malformed or unpacks to more than `maxSize` bytes.
std::optional<Bytes> decompressZlib(ByteView bytes, std::size_t maxSize = 64 << 20);

} // namespace rollgrave::inline engine

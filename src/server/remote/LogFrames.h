#pragma once

#include "engine/base/Value.h"

#include <vector>

namespace rollgrave::server {

/// How the action log keeps its entries on disk: one after another, each an AMF3 byte array that holds the entry's own
/// AMF3 encoding. An entry stands alone, so adding one is an append, and the file still opens as one AMF3 value.
namespace LogFrames {

/// No entry is this long or longer: the byte array's length has 28 bits.
inline constexpr std::size_t LONGEST_BODY = std::size_t{1} << 28;

/// None for an entry too long to frame.
std::optional<Bytes> frame(const Value& entry);
/// The same for an entry that is already encoded.
std::optional<Bytes> frameEncoded(ByteView body);
/// The same in the body's own buffer, which is not copied when it has room for the frame's head.
std::optional<Bytes> framed(Bytes body);

struct Split {
    std::vector<ByteView> bodies; ///< The encodings of the entries, oldest first.
    std::size_t damagedBytes = 0; ///< Bytes in no whole frame: a cut-off end, or damage anywhere.
};
/// Skips only what is damaged: reading goes on at the next whole frame that holds an entry.
Split split(ByteView file);

/// Whether the file begins in the earlier form, one AMF3 list of all the entries.
bool isList(ByteView file);

/// The bytes that the frame of this body takes, its marker and length included.
std::size_t frameSize(ByteView body);

/// What the marker and length at `at` say of a frame there, without reading its entry: none when no frame can start
/// there or no other frame starts where it ends, and a length of 0 when `bytes` end before they tell.
std::optional<std::size_t> frameSizeAt(ByteView bytes, std::size_t at);

} // namespace LogFrames

} // namespace rollgrave::server

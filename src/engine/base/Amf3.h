#pragma once

#include "engine/base/Value.h"

/// AMF3, the binary format of the data tables, the storage files and the server's answers.
namespace rollgrave::inline engine {

/// Whole numbers beyond 29 bits are written as doubles. The empty name, which the format cannot hold, is left out.
Bytes encodeAmf3(const Value& value);

/// The first value of `bytes`; what follows it is ignored. Safe for hostile input: depth and size are bounded, and
/// anything malformed, cyclic or unsupported throws `FormatError`.
Value decodeAmf3(ByteView bytes);
std::optional<Value> tryDecodeAmf3(ByteView bytes);

} // namespace rollgrave::inline engine

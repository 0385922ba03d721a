#pragma once

#include "engine/base/Bytes.h"

namespace rollgrave::test {

/// The damage that an action log may come back with from outside the game.

/// `size` bytes of frame headers, one every 64 bytes, each claiming a body to the end of the bytes that reads as an
/// entry until the last byte, where a second member is cut off: each body holds a text over all the headers after it.
Bytes overlappingHeaders(std::size_t size);

/// Bytes that no game wrote, the same at every run.
Bytes junk(std::size_t size);

} // namespace rollgrave::test

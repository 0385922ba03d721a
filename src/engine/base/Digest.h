#pragma once

#include "engine/base/Bytes.h"

#include <string>

/// Digests and the other primitives that signatures are made of.
namespace rollgrave::inline engine {

/// Lower-case hexadecimal.
std::string md5Hex(std::string_view data);
std::string sha256Hex(std::string_view data);

/// Takes as long wherever the texts differ; for comparing signatures.
bool equalInConstantTime(std::string_view first, std::string_view second);

/// From the operating system; never reproducible.
Bytes secureRandomBytes(std::size_t count);

} // namespace rollgrave::inline engine

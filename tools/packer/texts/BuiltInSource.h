#pragma once

#include "packer/texts/Texts.h"

namespace rollgrave::packer {

/// The C++ source of `core::BUILT_IN_TEXTS`, from the texts of `file`. Fails, naming every fault at once, when a text
/// of `core::BUILT_IN_KEYS` is missing, or has variants or placeholders, which a built-in text cannot show.
std::string writeBuiltInTexts(const std::string& file, const TextsByKey& texts);

} // namespace rollgrave::packer

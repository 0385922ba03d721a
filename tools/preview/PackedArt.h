#pragma once

#include "packer/art/ArtLibrary.h"

/// Puts packed art into the run's resources at once, without the game's loading chain.
namespace rollgrave::preview {

/// Starts the resources afresh and loads every pack, set and font of `library`, and the particle effects, from the
/// folder they were packed to.
void loadPackedArt(const packer::ArtLibrary& library, const std::string& folder);

void loadBundle(const packer::Bundle& bundle, const std::string& folder);

/// Throws when there is no such file.
std::vector<std::uint8_t> readPackedFile(const std::string& path);

} // namespace rollgrave::preview

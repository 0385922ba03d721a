#pragma once

#include "core/resources/ResourceEntry.h"

#include <string_view>

/// The built-in lists of the files that the game loads.
namespace rollgrave::core::ResourcesList {

/// The packed particle effects, which `ResourceLoader` files one by one.
inline constexpr std::string_view PARTICLE_EFFECTS = "animations/particles.xml";

/// The skeletal sets that are parsed after the main load.
std::vector<std::string> anims();
/// The HUD pack, the files of `anims` and the particle effects.
ResourceEntries all();
ResourceEntries preloaderList();
/// The music.
ResourceEntries sounds();
/// The effects and the sounds of the prize wheel.
ResourceEntries commonSounds();
/// The uncompressed effects for the native player.
ResourceEntries nativeSounds();

/// The three files of a skeletal set; `folder` ends in "/".
ResourceEntries skeletalSet(std::string_view folder, std::string_view set);

/// Replaces the version overrides by those of a text like "hud/hud_0.png?tm=5|sound/19_lose.mp3?tm=7".
void updateVersions(std::string_view versions);
/// The entries with their overridden versions.
[[nodiscard]] ResourceEntries applyVersions(ResourceEntries entries);

} // namespace rollgrave::core::ResourcesList

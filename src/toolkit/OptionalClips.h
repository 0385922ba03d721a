#pragma once

#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::core {
class ResourcePack;
} // namespace rollgrave::core

/// Clips for artwork that may not be there, or not yet.
namespace rollgrave::toolkit {

/// The icon of a social connector; an empty clip for one that has none.
ClipPtr getSNIcon(std::string_view sn, double scale = 1);

/// An empty clip, which gets the armature as soon as the pack that holds it has loaded.
ClipPtr getAnim(core::ResourcePack& pack, std::string armatureName, double scale = 1,
                std::string animName = std::string(ClipAnim::DEFAULT_ANIM));

} // namespace rollgrave::toolkit

#pragma once

#include "toolkit/anim/ClipAnim.h"

/// The steps behind `makeAnim` and its kin.
namespace rollgrave::toolkit {

/// An unknown name is logged after `logPrefix` and reported, and gives null.
std::shared_ptr<Armature> buildArmature(std::string_view name, bool needCache, std::string_view logPrefix);

/// Unlike `makeAnim` it lets errors through, so that an armature that contains itself fails once and as a whole.
ClipAnimPtr buildAnim(std::string_view className, AnimCallback onComplete, std::string_view currentAnim,
                      bool needCache);

} // namespace rollgrave::toolkit

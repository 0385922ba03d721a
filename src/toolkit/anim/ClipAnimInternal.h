#pragma once

#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::toolkit {

/// The armature that a bone named "anim_ARMATURE:LABEL" shows. It plays from its start whenever the bone comes into
/// view, and stands still while the bone's alpha is 0.
class ClipAnimInternal {
public:
    static constexpr std::string_view BONE_PREFIX = "anim_";

    /// The bone must have a slot, which is left as it is when the armature does not exist.
    explicit ClipAnimInternal(const Bone& bone);

    const std::string& getName() const { return name_; }
    /// Once a frame.
    void step();
    void stop();
    void dispose();

private:
    Slot& slot_;
    std::string name_;
    std::string label_; ///< Empty for the default animation.
    ClipAnimPtr anim_;
    ClipPtr wrapper_;
};

} // namespace rollgrave::toolkit

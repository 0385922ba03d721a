#pragma once

#include "engine/animation/armature/Bone.h"

namespace rollgrave::inline engine {

class Armature;
class DisplayObject;

/// A place in an armature's drawing order that shows one display object and moves it with a bone.
/// A slot without a picture starts with an empty sprite, for the game to replace.
class Slot {
public:
    Slot(Armature& armature, const Bone& bone, const SlotData& data)
        : armature_(&armature), bone_(&bone), data_(&data) {}

    const std::string& name() const { return data_->name; }
    Armature& armature() const { return *armature_; }

    /// The slot sets the transformation and alpha of its display, and nothing else.
    const std::shared_ptr<DisplayObject>& display() const { return display_; }
    /// Shows `display` (or nothing) with its origin on the bone. The old one is taken out but not disposed.
    void setDisplay(std::shared_ptr<DisplayObject> display);
    /// What the armature was built with, and a way back to it after `setDisplay`.
    const std::shared_ptr<DisplayObject>& ownDisplay() const { return ownDisplay_; }
    void restoreDisplay() { setDisplay(ownDisplay_); }
    /// The display, when it is a nested armature.
    Armature* childArmature() const { return childArmature_; }

    /// The tint that the artist asks for. The slot does not apply it.
    Color color() const { return data_->color; }
    /// In the armature's space.
    BonePose transform() const;

private:
    friend class Armature;

    void showOwn(std::shared_ptr<DisplayObject> display);
    void follow();

    Armature* armature_;
    const Bone* bone_;
    const SlotData* data_;
    std::shared_ptr<DisplayObject> display_;
    std::shared_ptr<DisplayObject> ownDisplay_;
    Armature* childArmature_ = nullptr;
    bool replaced_ = false;
    double alpha_ = 0;
    std::optional<Matrix> applied_;
};

} // namespace rollgrave::inline engine

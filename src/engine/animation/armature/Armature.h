#pragma once

#include "engine/animation/armature/AnimationController.h"
#include "engine/animation/armature/Slot.h"
#include "engine/display/Sprite.h"

namespace rollgrave::inline engine {

/// A figure of bones and pictures that plays labelled animations. It is its own display object, whose children are
/// the displays of its slots; it moves only when somebody calls `advanceTime`. Build one with `ArmatureFactory`.
class Armature final : public Sprite {
public:
    /// Dispatched at the end of every run of an animation, the last included.
    static constexpr std::string_view LOOP_COMPLETE = "loopComplete";
    /// Dispatched after the last run. A listener may play another label or dispose the armature.
    static constexpr std::string_view COMPLETE = "complete";

    /// Without data, an armature of no bones and no animations.
    explicit Armature(std::shared_ptr<const ArmatureData> data = nullptr);

    /// The name that it was built by; `name()` is the display object's.
    const std::string& armatureName() const { return data_->name; }
    AnimationController& animation() { return animation_; }
    const AnimationController& animation() const { return animation_; }

    /// Parents come before their children. Bones and slots live as long as the armature.
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const Bone* getBone(std::string_view name) const;
    Slot* getSlot(std::string_view name);

    /// Above 0, the pose changes only this many times a second, which saves computing and drawing the others.
    int cacheFrameRate() const { return cacheFrameRate_; }
    void setCacheFrameRate(int framesPerSecond) { cacheFrameRate_ = framesPerSecond; }

    /// Also advances the nested armatures that are in view.
    void advanceTime(double seconds);

private:
    friend class AnimationController;
    friend class ArmatureFactory;
    friend class Slot;

    /// Gives each slot its first display, in order.
    void dress(const std::vector<std::shared_ptr<DisplayObject>>& displays);
    void showPose(double seconds);
    int childIndexFor(const Slot& slot) const;

    std::shared_ptr<const ArmatureData> data_;
    AnimationController animation_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    int cacheFrameRate_ = 0;
    double shownTime_ = 0;
};

} // namespace rollgrave::inline engine

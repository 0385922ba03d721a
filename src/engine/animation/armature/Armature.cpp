/*
 * Turns played time into a pose and places the slots' displays by it. The constructor makes bones
 * and slots from the shared data; dress then hands over the displays and shows the pose at time 0.
 * After that advanceTime moves the controller, redraws through showPose when the shown time
 * changes, advances nested armatures and dispatches events last.
 */
#include "engine/animation/armature/Armature.h"

namespace rollgrave::inline engine {

Armature::Armature(std::shared_ptr<const ArmatureData> data)
    : data_(data ? std::move(data) : std::make_shared<ArmatureData>()), animation_(*this, *data_),
      bones_(data_->bones.begin(), data_->bones.end()) {
    // Bones keep pointers into slots_, so the vector must not reallocate while it fills.
    slots_.reserve(data_->slots.size());
    for (const SlotData& slot : data_->slots) {
        bones_[slot.bone].slots_.push_back(&slots_.emplace_back(*this, bones_[slot.bone], slot));
    }
}

const Bone* Armature::getBone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? nullptr : &*found;
}

Slot* Armature::getSlot(std::string_view name) {
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    return found == slots_.end() ? nullptr : &*found;
}

void Armature::advanceTime(double seconds) {
    using Outcome = AnimationController::Outcome;
    if (isDisposed()) {
        return;
    }
    // A listener may drop the last outside reference during a dispatch, and members are still read
    // afterwards.
    const auto keepAlive = shared_from_this();
    const Outcome outcome = animation_.advance(seconds);
    if (outcome != Outcome::Still) {
        const double time = animation_.currentTime();
        // At a cache rate of 10, a time of 0.47 is shown as floor(4.7) / 10 = 0.4, and nothing is
        // redrawn until 0.5. A completed run skips the rounding, so that the exact end pose is
        // shown.
        const bool stepped = cacheFrameRate_ > 0 && outcome != Outcome::Completed;
        if (const double shown = stepped ? std::floor(time * cacheFrameRate_) / cacheFrameRate_ : time;
            shown != shownTime_) {
            showPose(shown);
        }
    }
    for (const Slot& slot : slots_) {
        if (slot.childArmature_ && slot.alpha_ > 0) {
            slot.childArmature_->advanceTime(seconds);
        }
    }
    if (outcome == Outcome::Looped || outcome == Outcome::Completed) {
        dispatchEventWith(LOOP_COMPLETE);
    }
    // A listener of the loop may already have started something else, which is not complete.
    if (outcome == Outcome::Completed && animation_.completed_) {
        dispatchEventWith(COMPLETE);
    }
}

void Armature::dress(const std::vector<std::shared_ptr<DisplayObject>>& displays) {
    // Needs at least one display for each slot; adding them in slot order makes the drawing order.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].showOwn(displays[i]);
    }
    showPose(0);
}

void Armature::showPose(double seconds) {
    shownTime_ = seconds;
    for (Bone& bone : bones_) {
        bone.rest();
    }
    if (const AnimationData* animation = animation_.lastAnimation()) {
        for (const Track& track : animation->tracks) {
            bones_[track.bone].move(track.channel, track.valueAt(seconds / animation->duration));
        }
    }
    // Settling multiplies by the parent's matrix, which must be this pose's already; parents stand
    // earlier in bones_. Slots follow after all bones for the same reason.
    for (Bone& bone : bones_) {
        bone.settle(bone.data_->parent ? &bones_[*bone.data_->parent] : nullptr);
    }
    for (Slot& slot : slots_) {
        slot.follow();
    }
}

int Armature::childIndexFor(const Slot& slot) const {
    // The place is just above the nearest earlier slot whose display is still in this armature.
    // With earlier displays at child indices 0 and 2, the result is 3; with none, 0.
    int index = 0;
    for (const Slot* earlier = slots_.data(); earlier != &slot; ++earlier) {
        if (earlier->display_ && earlier->display_->parent() == this) {
            index = getChildIndex(*earlier->display_) + 1;
        }
    }
    return index;
}

} // namespace rollgrave::inline engine

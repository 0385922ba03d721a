#pragma once

#include "engine/animation/armature/SkeletonData.h"

namespace rollgrave::inline engine {

class Armature;

/// Plays the animations of one armature, one at a time. Every change shows in the pose at once.
class AnimationController {
public:
    /// As a play count: without end.
    static constexpr int FOREVER = 0;

    AnimationController(Armature& armature, const ArmatureData& data) : armature_(armature), data_(data) {}

    bool hasAnimation(std::string_view label) const { return find(label) != nullptr; }
    std::vector<std::string> animationNames() const;

    /// Starts a label, or for the empty label the default one; without `times`, as often as the data says.
    /// An unknown label is reported as missing content, changes nothing and gives false.
    bool play(std::string_view label, std::optional<int> times = {});
    /// Resumes a stopped animation, starts a completed one again, or starts the default when none was played.
    void play();

    /// Pauses where it is.
    void stop() { stopped_ = true; }
    /// Pauses only when this label is the current one.
    void stop(std::string_view label);
    /// Forgets the current animation.
    void reset() { current_ = nullptr; }

    /// False when stopped, completed or never started.
    bool isPlaying() const { return current_ && !stopped_ && !completed_; }

    /// The animation last played, or null.
    const AnimationData* lastAnimation() const { return current_; }
    /// In seconds within the current run; both are 0 without an animation.
    double currentTime() const { return current_ ? time_ : 0; }
    double totalTime() const { return current_ ? current_->duration : 0; }
    void setCurrentTime(double seconds);

private:
    friend class Armature;

    enum class Outcome { Still, Moved, Looped, Completed };

    Outcome advance(double seconds);
    const AnimationData* find(std::string_view label) const;

    Armature& armature_;
    const ArmatureData& data_;
    const AnimationData* current_ = nullptr;
    double time_ = 0;
    int runsLeft_ = FOREVER;
    bool stopped_ = false;
    bool completed_ = false;
};

} // namespace rollgrave::inline engine

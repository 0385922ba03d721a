#include "engine/animation/armature/AnimationController.h"

#include "engine/animation/armature/Armature.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {

std::vector<std::string> AnimationController::animationNames() const {
    std::vector<std::string> names;
    for (const AnimationData& animation : data_.animations) {
        names.push_back(animation.name);
    }
    return names;
}

bool AnimationController::play(std::string_view label, std::optional<int> times) {
    const AnimationData* animation =
        label.empty() && !data_.animations.empty() ? &data_.animations.front() : find(label);
    if (!animation) {
        if (!label.empty()) {
            runtime().reportMissing("label", data_.name + ":" + std::string(label));
        }
        return false;
    }
    current_ = animation;
    runsLeft_ = std::max(FOREVER, times.value_or(animation->playTimes));
    stopped_ = completed_ = false;
    setCurrentTime(0);
    return true;
}

void AnimationController::play() {
    if (current_ && !completed_) {
        stopped_ = false;
    } else {
        play(current_ ? current_->name : std::string());
    }
}

void AnimationController::stop(std::string_view label) {
    if (current_ && current_->name == label) {
        stop();
    }
}

void AnimationController::setCurrentTime(double seconds) {
    if (current_) {
        time_ = std::clamp(seconds, 0.0, current_->duration);
        armature_.showPose(time_);
    }
}

AnimationController::Outcome AnimationController::advance(double seconds) {
    // Sixty ticks of a sixtieth must make a second, whatever their sum has lost.
    constexpr double TOLERANCE = 1e-9;
    if (!isPlaying() || seconds <= 0) {
        return Outcome::Still;
    }
    time_ += seconds;
    const double runs = std::floor((time_ + TOLERANCE) / current_->duration);
    if (runs < 1) {
        return Outcome::Moved;
    }
    if (runsLeft_ != FOREVER && runs >= runsLeft_) {
        time_ = current_->duration;
        completed_ = true;
        return Outcome::Completed;
    }
    if (runsLeft_ != FOREVER) {
        runsLeft_ -= static_cast<int>(runs);
    }
    time_ = std::max(0.0, time_ - runs * current_->duration);
    return Outcome::Looped;
}

const AnimationData* AnimationController::find(std::string_view label) const {
    return data_.getAnimation(label);
}

} // namespace rollgrave::inline engine

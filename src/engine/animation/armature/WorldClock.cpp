/*
 * Advances registered objects together by one scaled step. Each object stores its clock and its
 * index in the list, so leaving needs no search, and both sides clear the link when they are
 * destroyed.
 */
#include "engine/animation/armature/WorldClock.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {

Animatable::~Animatable() {
    if (clock_) {
        clock_->remove(*this);
    }
}

WorldClock& WorldClock::get() {
    return runState<WorldClock>();
}

WorldClock::~WorldClock() {
    for (Animatable* animatable : animatables_) {
        if (animatable) {
            animatable->clock_ = nullptr;
        }
    }
}

void WorldClock::add(Animatable& animatable) {
    if (!animatable.clock_) {
        animatable.clock_ = this;
        animatable.index_ = animatables_.size();
        animatables_.push_back(&animatable);
    }
}

void WorldClock::remove(Animatable& animatable) {
    if (contains(animatable)) {
        // The entry is emptied, not erased, so that an object may leave during advanceTime without
        // shifting the others; the next advance closes the gap.
        animatables_[animatable.index_] = nullptr;
        animatable.clock_ = nullptr;
    }
}

void WorldClock::advanceTime(double seconds) {
    // After a stall or a stay in the background, figures go on from where they were.
    constexpr double LONGEST_STEP = 0.1;
    const double now = runtime().loop().now();
    // A negative step means to measure the time since the last call: 0 on the first, and at most
    // 0.1 after a stall.
    if (seconds < 0) {
        seconds = std::min(now - previousAdvance_.value_or(now), LONGEST_STEP);
    }
    previousAdvance_ = now;
    closeGaps();
    // The count is fixed beforehand, so objects added meanwhile wait for the next advance.
    for (std::size_t i = 0, count = animatables_.size(); i < count; ++i) {
        if (Animatable* animatable = animatables_[i]) {
            animatable->advanceTime(seconds * timeScale_);
        }
    }
}

void WorldClock::closeGaps() {
    std::erase(animatables_, nullptr);
    for (std::size_t i = 0; i < animatables_.size(); ++i) {
        animatables_[i]->index_ = i;
    }
}

} // namespace rollgrave::inline engine

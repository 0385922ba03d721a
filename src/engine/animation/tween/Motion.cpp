/*
 * Drives a motion through its delay, start, updates and completion. Every callback may cancel it,
 * so seek() asks isLive() again before each stage.
 */
#include "engine/animation/tween/Motion.h"

namespace rollgrave::inline engine {

Promise Motion::finished() {
    if (!finished_) {
        finished_.emplace();
    }
    return finished_->promise();
}

void Motion::seek(double seconds) {
    constexpr double TOLERANCE = 1e-9;
    elapsed_ = seconds;
    if (isOrphaned()) {
        cancel();
    }
    // Summed frame times fall slightly short: ten steps of 0.1 add up to just under 1. The
    // tolerance keeps that from costing another frame.
    if (seconds + TOLERANCE < delay_) {
        return;
    }
    // Any of the callbacks may cancel this motion.
    if (isLive() && !std::exchange(started_, true)) {
        if (onStart_) {
            onStart_();
        }
        begin();
    }
    const bool isOver = seconds + TOLERANCE >= totalSeconds();
    if (isLive()) {
        show(isOver ? playingSeconds() : std::max(0.0, seconds - delay_));
    }
    if (isLive() && onUpdate_) {
        onUpdate_();
    }
    if (isLive() && isOver) {
        // Cancelled first, so that a seek from the callback cannot complete it twice.
        cancel();
        if (finished_) {
            finished_->resolve();
        }
        if (onComplete_) {
            onComplete_();
        }
    }
}

} // namespace rollgrave::inline engine

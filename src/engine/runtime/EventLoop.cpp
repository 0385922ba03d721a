#include "engine/runtime/EventLoop.h"

#include <exception>

namespace rollgrave::inline engine {

namespace {

/// Sixty sixtieths do not add up to exactly one second.
constexpr double ALARM_TOLERANCE = 1e-6;
/// Work that keeps posting more work must not starve the frames.
constexpr int MAX_ROUNDS_PER_TURN = 1000;

} // namespace

struct EventLoop::Alarm final : Task {
    Callback callback;
    double period = 0;
    bool repeats = false;
};

void EventLoop::post(Callback callback) {
    posted_.push_back(std::move(callback));
}

Handle EventLoop::setTimeout(double seconds, Callback callback) {
    return schedule(seconds, false, std::move(callback));
}

Handle EventLoop::setInterval(double seconds, Callback callback) {
    return schedule(seconds, true, std::move(callback));
}

Handle EventLoop::schedule(double seconds, bool repeats, Callback callback) {
    const auto alarm = std::make_shared<Alarm>();
    alarm->callback = std::move(callback);
    // The lower bound keeps a timer that was set by a timer from firing in the same pass. It also catches NaN.
    alarm->period = std::max(2 * ALARM_TOLERANCE, seconds);
    alarm->repeats = repeats;
    alarms_.emplace(now_ + alarm->period, alarm);
    return Handle(alarm);
}

void EventLoop::runProtected(const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        onError_(error.what());
    }
}

void EventLoop::runPosted() {
    for (int round = 0; round < MAX_ROUNDS_PER_TURN && !posted_.empty(); ++round) {
        for (const Callback& callback : std::exchange(posted_, {})) {
            runProtected(callback);
        }
    }
}

void EventLoop::advance(double seconds) {
    now_ += seconds;
    while (!alarms_.empty() && alarms_.begin()->first <= now_ + ALARM_TOLERANCE) {
        const auto [due, alarm] = *alarms_.begin();
        alarms_.erase(alarms_.begin());
        if (!alarm->isLive()) {
            continue;
        }
        if (alarm->repeats) {
            const double next = due + alarm->period;
            alarms_.emplace(next > now_ + ALARM_TOLERANCE ? next : now_ + alarm->period, alarm);
        } else {
            alarm->cancel();
        }
        runProtected(alarm->callback);
    }
}

void EventLoop::clear() {
    // What the callbacks captured may post again as it is destroyed.
    while (!posted_.empty() || !alarms_.empty()) {
        std::exchange(posted_, {}).clear();
        std::exchange(alarms_, {}).clear();
    }
}

} // namespace rollgrave::inline engine

/*
 * Keeps one list of running playables and moves them by scaled time. A delayed call is such a
 * playable too: it counts down in seconds or ticks and cancels itself when done, and the walk in
 * `advance` then removes it.
 */
#include "engine/runtime/GameClock.h"

namespace rollgrave::inline engine {

namespace {

class DelayedCall final : public Playable {
public:
    enum class Unit { Seconds, Frames };

    DelayedCall(double delay, Unit unit, Callback callback)
        : left_(delay), unit_(unit), callback_(std::move(callback)) {}

    void advance(double seconds) override {
        constexpr double TOLERANCE = 1e-9;
        left_ -= unit_ == Unit::Frames ? 1 : seconds;
        // The tolerance absorbs rounding: 0.05 s less three steps of 1/60 s may leave a tiny rest,
        // which would otherwise cost a fourth tick. Written as a negation, the test also ends a
        // call whose delay is NaN.
        if (!(left_ > TOLERANCE)) {
            // Ended before the callback runs, so one that throws is not called again on the next
            // tick.
            cancel();
            callback_();
        }
    }

private:
    double left_;
    Unit unit_;
    Callback callback_;
};

} // namespace

Handle GameClock::play(std::shared_ptr<Playable> playable) {
    return Handle(playing_.emplace_back(std::move(playable)));
}

Handle GameClock::delayedCall(double seconds, Callback callback) {
    return play(std::make_shared<DelayedCall>(seconds, DelayedCall::Unit::Seconds, std::move(callback)));
}

Handle GameClock::delayedFrames(int frames, Callback callback) {
    return play(std::make_shared<DelayedCall>(frames, DelayedCall::Unit::Frames, std::move(callback)));
}

void GameClock::pauseAll() {
    for (const auto& playable : playing_) {
        playable->pause();
    }
}

void GameClock::resumeAll() {
    for (const auto& playable : playing_) {
        playable->resume();
    }
}

void GameClock::advance(double seconds) {
    const double step = seconds * timeScale_;
    // The copy also keeps the ended ones alive until the list is in order again: what they captured may start more.
    const auto snapshot = playing_;
    for (const auto& playable : snapshot) {
        // Tested at each one's turn, since a playable earlier in the walk may have cancelled or
        // paused this one.
        if (playable->isLive() && !playable->isPaused()) {
            loop_.runProtected([&] { playable->advance(step); });
        }
    }
    std::erase_if(playing_, [](const auto& playable) { return !playable->isLive(); });
}

void GameClock::clear() {
    while (!playing_.empty()) {
        std::exchange(playing_, {}).clear();
    }
}

} // namespace rollgrave::inline engine

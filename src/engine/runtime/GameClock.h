#pragma once

#include "engine/runtime/EventLoop.h"

namespace rollgrave::inline engine {

/// A task that the game clock moves on every tick: a tween, a timeline, a delayed call.
class Playable : public Task {
public:
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Called once a tick with the game time that passed. A playable ends by cancelling itself.
    virtual void advance(double seconds) = 0;

private:
    bool paused_ = false;
};

/// The clock of tweens and delayed calls. Unlike the event loop's, it can be paused and scaled.
class GameClock {
public:
    explicit GameClock(EventLoop& loop) : loop_(loop) {}

    /// The clock owns `playable` until it ends, and first moves it on the next tick.
    Handle play(std::shared_ptr<Playable> playable);
    Handle delayedCall(double seconds, Callback callback);
    /// Counts ticks, whatever the time scale; at least one.
    Handle delayedFrames(int frames, Callback callback);

    /// These affect what is playing at the moment of the call: whatever starts later runs.
    void pauseAll();
    void resumeAll();

    /// May still hold some that have ended.
    const std::vector<std::shared_ptr<Playable>>& playing() const { return playing_; }

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    void advance(double seconds);
    /// Drops everything without completing it.
    void clear();

private:
    EventLoop& loop_;
    std::vector<std::shared_ptr<Playable>> playing_;
    double timeScale_ = 1;
};

} // namespace rollgrave::inline engine

#pragma once

#include "engine/runtime/GameClock.h"
#include "engine/runtime/Promise.h"

namespace rollgrave::inline engine {

class Tween;

/// What tweens and timelines share: a delay, a duration and the callbacks around them.
class Motion : public Playable, public std::enable_shared_from_this<Motion> {
public:
    Handle handle() { return Handle(weak_from_this()); }
    operator Handle() { return handle(); }
    /// Fulfilled after the completion callback; pending for ever when the motion is cancelled.
    Promise finished();

    /// Seconds from the creation to the end, with the delay and all repeats.
    double totalSeconds() const { return delay_ + playingSeconds(); }

    void advance(double seconds) final { seek(elapsed_ + seconds); }
    /// Moves forwards to `seconds` after the creation.
    void seek(double seconds);
    /// Visits this tween, or the tweens of this timeline.
    virtual void forEachTween(const std::function<void(Tween&)>& visit) = 0;

protected:
    virtual double playingSeconds() const = 0;
    /// Whether what it moves is gone.
    virtual bool isOrphaned() const { return false; }
    virtual void begin() {}
    /// `seconds` count from the end of the delay, and are exactly `playingSeconds` on the last call.
    virtual void show(double seconds) = 0;

    double delay_ = 0;
    Callback onStart_;
    Callback onUpdate_;
    Callback onComplete_;

private:
    double elapsed_ = 0;
    bool started_ = false;
    std::optional<Deferred> finished_;
};

/// The chainable setters that tweens and timelines share.
template <class Self>
class ChainedMotion : public Motion {
public:
    Self& delay(double seconds) { return assign(delay_, seconds); }
    /// Runs when the delay is over.
    Self& onStart(Callback callback) { return assign(onStart_, std::move(callback)); }
    Self& onUpdate(Callback callback) { return assign(onUpdate_, std::move(callback)); }
    Self& onComplete(Callback callback) { return assign(onComplete_, std::move(callback)); }

protected:
    template <class T>
    Self& assign(T& member, T value) {
        member = std::move(value);
        return static_cast<Self&>(*this);
    }
};

} // namespace rollgrave::inline engine

#pragma once

#include "engine/animation/tween/Tween.h"

namespace rollgrave::inline engine {

/// Tweens and calls laid out on one time axis. It completes when the last of them has; an empty one on the next tick.
///
///     Timeline& spin = timeline(scope()).onComplete([this] { showPrize(); });
///     spin.append(wheel, 0.5).rotation(-0.2);
///     spin.append(wheel, 5).rotation(stop).ease(Ease::CubicInOut);
class Timeline final : public ChainedMotion<Timeline> {
public:
    /// A tween that starts `atSeconds` after the timeline, plus its own delay. The target may be null.
    Tween& insert(double atSeconds, TweenTarget target, double seconds);
    /// A tween that starts when everything added so far has ended.
    Tween& append(TweenTarget target, double seconds) { return insert(playingSeconds(), target, seconds); }
    Timeline& wait(double seconds);
    Timeline& call(Callback callback);

    bool empty() const { return entries_.empty(); }
    void forEachTween(const std::function<void(Tween&)>& visit) override;

private:
    struct Entry {
        double start;
        std::shared_ptr<Tween> tween;
    };

    double playingSeconds() const override;
    void show(double seconds) override;

    std::vector<Entry> entries_;
};

Timeline& timeline(Scope& owner);

} // namespace rollgrave::inline engine

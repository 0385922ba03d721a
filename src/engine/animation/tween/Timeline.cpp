/*
 * Plays tweens along a shared time axis. The game clock advances only the timeline, which seeks
 * each of its tweens to its own local time.
 */
#include "engine/animation/tween/Timeline.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {

Tween& Timeline::insert(double atSeconds, TweenTarget target, double seconds) {
    // Each tween has its own allocation, so the returned reference survives growth of the list.
    entries_.push_back({atSeconds, std::make_shared<Tween>(target.node(), seconds)});
    return *entries_.back().tween;
}

Timeline& Timeline::wait(double seconds) {
    append(nullptr, seconds);
    return *this;
}

Timeline& Timeline::call(Callback callback) {
    // A tween of no length and no node, whose completion is the call.
    append(nullptr, 0).onComplete(std::move(callback));
    return *this;
}

void Timeline::forEachTween(const std::function<void(Tween&)>& visit) {
    for (const Entry& entry : entries_) {
        visit(*entry.tween);
    }
}

double Timeline::playingSeconds() const {
    double end = 0;
    for (const Entry& entry : entries_) {
        end = std::max(end, entry.start + entry.tween->totalSeconds());
    }
    return end;
}

void Timeline::show(double seconds) {
    // By index: a callback may add entries, or cancel the timeline.
    for (std::size_t i = 0; i < entries_.size() && isLive(); ++i) {
        // A copy, because a callback that adds entries may reallocate the list.
        const Entry entry = entries_[i];
        // An entry at 0.5 is sought to -0.2 when the timeline is at 0.3, and so still waits.
        entry.tween->seek(seconds - entry.start);
    }
}

Timeline& timeline(Scope& owner) {
    const auto made = std::make_shared<Timeline>();
    owner.own(runtime().gameClock().play(made));
    return *made;
}

} // namespace rollgrave::inline engine

/*
 * Works out the value of a track at a point of the animation. valueAt maps the progress to a time
 * within one run through the keys, finds the two keys around it and blends them by the eased
 * share. The name tables serve the reader of skeleton data.
 */
#include "engine/animation/armature/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace rollgrave::inline engine {
namespace {

// The position in the list becomes the enumerator, so both tables must keep the order of their
// enums.
constexpr std::string_view CHANNEL_NAMES[] = {"x", "y", "rotation", "scaleX", "scaleY", "alpha"};
constexpr std::string_view TRACK_EASE_NAMES[] = {"linear",  "smooth", "in",   "out",   "back", "bounce",
                                                 "elastic", "step",   "wave", "pulse", "hop",  "wobble"};

template <class Enum>
std::optional<Enum> enumeratorByName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

double easedShare(TrackEase ease, double t) {
    using std::numbers::pi;
    constexpr double OVERSHOOT = 1.9;
    const double left = 1 - t;
    switch (ease) {
    case TrackEase::Linear: return t;
    case TrackEase::Smooth: return t * t * (3 - 2 * t);
    case TrackEase::In: return t * t;
    case TrackEase::Out: return 1 - left * left;
    // Passes the target before settling: at t = 0.7 it gives about 1.09.
    case TrackEase::Back: return 1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
    case TrackEase::Bounce: return 1 - left * left * std::abs(std::cos(3.5 * pi * t * std::sqrt(t)));
    case TrackEase::Elastic: return 1 - left * left * left * std::cos(5.5 * pi * t);
    case TrackEase::Step: return t < 1 ? 0 : 1;
    case TrackEase::Wave: return std::sin(2 * pi * t);
    case TrackEase::Pulse: return (1 - std::cos(2 * pi * t)) / 2;
    case TrackEase::Hop: return 4 * t * left;
    case TrackEase::Wobble: return 1.3 * left * left * std::sin(4 * pi * t);
    }
    return t;
}

} // namespace

std::optional<Channel> channelByName(std::string_view name) {
    return enumeratorByName<Channel>(CHANNEL_NAMES, name);
}

std::optional<TrackEase> trackEaseByName(std::string_view name) {
    return enumeratorByName<TrackEase>(TRACK_EASE_NAMES, name);
}

double Track::valueAt(double progress) const {
    // Clamping holds the track still outside start and end. With start 0.2, end 0.6 and 2 repeats,
    // a progress of 0.5 gives share 0.75, 1.5 runs and time 0.5.
    const double share = std::clamp((progress - start) / (end - start), 0.0, 1.0);
    const double runs = share * repeats + phase;
    double time = runs - std::floor(runs);
    if (time == 0 && share == 1) {
        time = 1; // A finished track rests on its last key, not on the first of another run.
    }
    if (keys.size() == 1 || time < keys.front().time) {
        return keys.front().value;
    }
    const Keyframe* next = &keys[1];
    // Passing keys of equal time here also avoids a division by zero below.
    while (next != &keys.back() && next->time <= time) {
        ++next;
    }
    const Keyframe& last = *(next - 1);
    // For keys at 0.5 and 1, time 0.6 gives 0.2. Beyond the last key it is 1, where the returning
    // eases come back to the key before.
    const double between = time >= next->time ? 1 : (time - last.time) / (next->time - last.time);
    return last.value + (next->value - last.value) * easedShare(ease, between);
}

} // namespace rollgrave::inline engine

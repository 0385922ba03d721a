#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace rollgrave::inline engine {

/// What a track moves. Position and rotation add to a bone's rest pose, scale multiplies it, and alpha replaces it.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

/// How a value travels from one key to the next. The last four swing towards the next key and come back.
enum class TrackEase { Linear, Smooth, In, Out, Back, Bounce, Elastic, Step, Wave, Pulse, Hop, Wobble };

std::optional<Channel> channelByName(std::string_view name);
std::optional<TrackEase> trackEaseByName(std::string_view name);

constexpr bool returnsToStart(TrackEase ease) {
    return ease >= TrackEase::Wave;
}

/// The course of one channel of one bone through an animation.
struct Track {
    struct Keyframe {
        double time = 0; ///< From 0 to 1 within one run through the keys.
        double value = 0;
    };

    std::size_t bone = 0;
    Channel channel = Channel::X;
    TrackEase ease = TrackEase::Smooth;
    std::vector<Keyframe> keys; ///< At least one, by rising time.
    double start = 0;           ///< The shares of the animation between which the track moves; outside it holds still.
    double end = 1;
    double repeats = 1; ///< Runs through the keys between start and end.
    double phase = 0;   ///< Where in the keys the first run begins.

    /// `progress` is the share of the animation that has played.
    double valueAt(double progress) const;
};

} // namespace rollgrave::inline engine

#pragma once

#include "engine/display/DisplayObject.h"

namespace rollgrave::gui {

/// Where a reward on its way aims: the place of the counter that it flies to, asked for afresh on every frame and
/// followed at a bounded speed, so that the reward glides to a counter that has moved rather than hopping there.
/// Points are on the stage.
class FlightAim final {
public:
    /// Follows `target` from where it stands now, for as long as `flier` is on the stage.
    static std::shared_ptr<FlightAim> follow(DisplayObject& flier, std::function<Point()> target);

    explicit FlightAim(std::function<Point()> target) : target_(std::move(target)), aim_(target_()) {}

    /// Where the flier aims now.
    Point where() const { return aim_; }
    /// From now on holds the flier, which stands on the stage, on the aim; calls `then` once the aim has caught up
    /// with the counter, which is at once unless the counter moved a moment ago.
    void land(Callback then);

private:
    void step(DisplayObject& flier, double seconds);

    std::function<Point()> target_;
    Point aim_;
    bool holding_ = false;
    Callback landed_;
};

} // namespace rollgrave::gui

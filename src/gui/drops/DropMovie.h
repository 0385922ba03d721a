#pragma once

#include "model/tables/items/ItemCount.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The icon of one reward on its way to the player. Money flies as a burst of coins without its count, which the
/// counter that it lands in shows instead.
class DropMovie final : public toolkit::Clip {
public:
    using DropCallback = std::function<void(DropMovie&)>;

    /// The item's icon with its count; a count of 1 is left out unless `alwaysCount`.
    static toolkit::ClipPtr makeLooks(const model::ItemCount& itemCount, bool alwaysCount = false);

    explicit DropMovie(const model::ItemCount& itemCount) : itemCount_(itemCount) {}

    const model::ItemCount& getItemCount() const { return itemCount_; }
    bool isCollected() const { return collected_; }

    /// Flies, above everything else, to a point of the stage, which it asks for afresh on the way, so that it glides
    /// after the counter that it flies to where that one moves meanwhile and lands in it; only the first call counts.
    /// Seconds.
    void collect(std::function<Point()> target, DropCallback onCollect = {}, double collectDelay = 0);
    /// Bounces to a place nearby and waits there.
    void scatter(Callback onRest);
    /// Jumps by `dy` and sinks back, shrinking and fading.
    void downAndHide(DropCallback onComplete, double dy = -100, double time = 1.5);

private:
    void init() override;
    /// Bursts the coins apart and gathers them again over a flight of so many seconds.
    void spread(double flightSeconds);

    model::ItemCount itemCount_;
    toolkit::ClipPtr looks_;
    std::vector<DisplayObjectPtr> burst_;
    bool collected_ = false;
};

} // namespace rollgrave::gui

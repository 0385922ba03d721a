#include "gui/drops/FlightAim.h"

namespace rollgrave::gui {
namespace {

/// Stage pixels a second, about 20 a frame: a counter that moves across a turned phone is caught up with in about a
/// second, in steps no larger than a reward takes on its way anyway.
constexpr double AIM_SPEED = 1200;

} // namespace

std::shared_ptr<FlightAim> FlightAim::follow(DisplayObject& flier, std::function<Point()> target) {
    auto aim = std::make_shared<FlightAim>(std::move(target));
    flier.scope().own(flier.everyFrame([&flier, aim](double seconds) { aim->step(flier, seconds); }));
    return aim;
}

void FlightAim::step(DisplayObject& flier, double seconds) {
    const Point target = target_();
    const Point left = target - aim_;
    const double reach = AIM_SPEED * seconds;
    aim_ = left.length() <= reach ? target : aim_ + left * (reach / left.length());
    if (!holding_) {
        return;
    }
    flier.setPosition(aim_);
    if (aim_ == target_() && landed_) {
        std::exchange(landed_, {})();
    }
}

void FlightAim::land(Callback then) {
    holding_ = true;
    if (aim_ == target_()) {
        then();
    } else {
        landed_ = std::move(then);
    }
}

} // namespace rollgrave::gui

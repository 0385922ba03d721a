#include "gameplay/tutorial/AimDemonstration.h"

#include "engine/animation/tween/Timeline.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/aim/Player.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

#include <algorithm>

namespace rollgrave::gameplay {
namespace {

constexpr double SWEEP_LEFT = -120 * DEGREE;
constexpr double SWEEP_RIGHT = -60 * DEGREE;
constexpr double SWEEP_SECONDS = 4;
constexpr double SWEEP_PAUSE_SECONDS = 1;
constexpr double HAND_SCALE = 1.5;
constexpr double HAND_DISTANCE = 900; // px from the launcher, where no block stands nearer on the line
/// px between the fingertip and the centre of a ball that touches the first block on the line. The count of a
/// zombie stands at its foot, where the line meets it, so the finger stops short of it and leaves it readable.
constexpr double HAND_GAP = 90;
/// px a second at which the hand goes back out once the line clears a block; it comes in at once.
constexpr double HAND_RETURN_SPEED = 1500;
constexpr double HAND_TILT = 63 * DEGREE;

} // namespace

void AimDemonstration::init() {
    Clip::init();
    laser_ = addChild(create<Laser>(field_, false));
    hand_ = toolkit::makeAnimNoCache("hand_index", HAND_SCALE, "idle");
    if (hand_) {
        addChild(hand_);
    }
    aim(SWEEP_LEFT);
    sweep(SWEEP_LEFT, SWEEP_RIGHT);
}

void AimDemonstration::sweep(double from, double to) {
    Timeline& pass = timeline(scope());
    pass.append(nullptr, SWEEP_SECONDS).value(from, to, [this](double angle) { aim(angle); });
    pass.wait(SWEEP_PAUSE_SECONDS).onComplete([this, from, to] {
        if (hand_) {
            hand_->playSequence({"press", "release", "idle"});
        }
        sweep(to, from);
    });
}

void AimDemonstration::aim(double angle) {
    laser_->update(angle);
    if (hand_) {
        const Point launcher = field_.getPlayer().position();
        double distance = HAND_DISTANCE;
        if (const auto& line = laser_->getPoints(); line.size() > 1) {
            distance = std::clamp((line[1] - launcher).length() - HAND_GAP, 0.0, HAND_DISTANCE);
        }
        reach_ = std::min(distance, reach_ + HAND_RETURN_SPEED * Runtime::TICK_SECONDS);
        hand_->setPosition(launcher + Point::polar(reach_, angle));
        hand_->setRotation(angle + HAND_TILT);
    }
}

} // namespace rollgrave::gameplay

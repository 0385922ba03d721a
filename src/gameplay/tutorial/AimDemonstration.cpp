#include "gameplay/tutorial/AimDemonstration.h"

#include "engine/animation/tween/Timeline.h"
#include "gameplay/aim/Player.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {
namespace {

constexpr double SWEEP_LEFT = -120 * DEGREE;
constexpr double SWEEP_RIGHT = -60 * DEGREE;
constexpr double SWEEP_SECONDS = 4;
constexpr double SWEEP_PAUSE_SECONDS = 1;
constexpr double HAND_SCALE = 1.5;
constexpr double HAND_DISTANCE = 900; // px from the launcher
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
        hand_->setPosition(field_.getPlayer().position() + Point::polar(HAND_DISTANCE, angle));
        hand_->setRotation(angle + HAND_TILT);
    }
}

} // namespace rollgrave::gameplay

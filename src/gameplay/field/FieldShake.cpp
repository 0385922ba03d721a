/*
 * Jolts the field by counting frames down: `start` sets the counter, and each `advance` uses up
 * one frame until the pivot returns to zero.
 */
#include "gameplay/field/FieldShake.h"

#include "core/Game.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/ports/Ports.h"
#include "model/user/UserData.h"

namespace rollgrave::gameplay {
namespace {

constexpr int SHAKE_FRAMES = 30;
constexpr double SHAKE_REACH = 5; // stage px
constexpr int VIBRATION_MILLISECONDS = 50;

} // namespace

void FieldShake::start(bool needVibrate) {
    if (framesLeft_ > 0) {
        return;
    }
    framesLeft_ = SHAKE_FRAMES;
    if (needVibrate && core::Game::getUser().isSound()) {
        hud().vibrate(VIBRATION_MILLISECONDS);
    }
}

void FieldShake::advance() {
    if (framesLeft_ == 0) {
        return;
    }
    if (--framesLeft_ == 0) {
        // Of 30 frames, the even counts 28 to 2 give 14 jolts, and 0 ends at rest.
        rest();
    } else if (framesLeft_ % 2 == 0) {
        // The pivot is in field px: at scale 0.5 a reach of 10 shows as 5 on the stage.
        const double reach = SHAKE_REACH / field_.scale();
        const double x = runtime().cosmeticRandom().between(-reach, reach);
        field_.setPivot(x, runtime().cosmeticRandom().between(-reach, reach));
    }
}

} // namespace rollgrave::gameplay

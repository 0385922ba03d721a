/*
 * Shows the active ball inside an armature whose animation tells whether a new ball can be opened.
 * Ball and mood are set at the start and then each on its own user data event; both need the
 * armature, so `init` makes that first.
 */
#include "gui/hud/BallsAnim.h"

#include "core/Game.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gui {
namespace {

constexpr double BALLS_ANIM_SCALE = 1.5;
constexpr double BALL_ICON_SCALE = 0.45;

} // namespace

void setExcited(toolkit::ClipAnim& anim, bool excited) {
    if (const std::string_view label = excited ? "idle_exc" : "idle"; anim.getLabel() != label) {
        anim.gotoAndPlay(label);
    }
}

void BallsAnim::init() {
    anim_ = addChild(toolkit::makeAnimNoCache("btn_ball", BALLS_ANIM_SCALE, "idle"));
    showActiveBall();
    showMood();
    scope().listen(core::Game::getInstance(), core::UserDataEvent::CHANGE_ACTIVE_BALL, [this] { showActiveBall(); });
    scope().listen(core::Game::getInstance(), core::UserDataEvent::UPDATED, [this] { showMood(); });
}

void BallsAnim::showActiveBall() const {
    // Without an active ball the bone keeps what it last showed; otherwise each change fills a
    // fresh holder.
    if (const model::Item* ball = core::Game::getUser().getBalls().getActiveBall()) {
        const auto holder = create<Clip>();
        holder->addChild(ball->getIcon(BALL_ICON_SCALE));
        anim_->replaceBone("ball", holder);
    }
}

void BallsAnim::showMood() const {
    setExcited(*anim_, core::Game::getUser().getBalls().canOpenNew());
}

} // namespace rollgrave::gui

/*
 * Drives one shop slot made of two clips: one with the icon, title and taps, and the tile with its
 * green or grey mark. show sets the slot up for a ball at once, while unwrap and showTitle bring a
 * wrapped one to the same owned look by animation. show leaves the mark alone, so its caller must
 * follow it with markActive.
 */
#include "gui/windows/balls/BallSlot.h"

#include "core/Game.h"
#include "engine/animation/tween/Tween.h"
#include "gui/windows/shared/Figures.h"
#include "model/tables/items/Item.h"
#include "model/user/UserData.h"
#include "toolkit/clips/ClipImage.h"

namespace rollgrave::gui {
namespace {

constexpr double WRAPPING_SCALE = 0.9;
constexpr double BALL_ICON_SCALE = 2;
/// An owned ball makes room for its title.
constexpr double OWNED_BALL_Y = 63;
constexpr double TITLE_SECONDS = 0.3;

} // namespace

BallSlot::BallSlot(toolkit::Clip& clip, toolkit::Clip& tile)
    : clip_(&clip), tile_(&tile), figure_(&addFigure(clip.clip("icon"), "reward_balls", WRAPPING_SCALE, {"close"})) {
    // The area is transparent, and takes the taps on the whole of the tile under it.
    dynamic_cast<toolkit::ClipImage&>(*clip.clip("area").getChildAt(0)).setPixelMaskAvailable(false);
}

void BallSlot::show(const model::Item* ball, bool titledByEffect) {
    ball_ = ball;
    clip_->setVisible(ball != nullptr);
    tile_->setVisible(ball != nullptr);
    if (!ball) {
        return;
    }
    const bool owned = core::Game::getUser().getBalls().isBallOpened(ball);
    DisplayObject& title = clip_->part("title");
    DisplayObject& icon = clip_->part("icon");
    // Tweens from showTitle may still be running when the slot gets another ball, and would
    // overwrite the values set below.
    killTweensOf(title);
    killTweensOf(icon);
    title.setAlpha(owned ? 1 : 0);
    icon.setY(owned ? OWNED_BALL_Y : 0);
    clip_->setText("title", titledByEffect ? ball->getDescription() : ball->getName());
    figure_->replaceBone("ball", ball->getIcon(BALL_ICON_SCALE));
    figure_->playSequence({owned ? "open" : "close"});
    clip_->onClick([ball] { core::Game::getUser().getBalls().selectBall(ball); });
}

void BallSlot::markActive(bool active) {
    tile_->part("green").setVisible(active);
    tile_->part("grey").setVisible(!active);
}

void BallSlot::flash() {
    // Ends on "close", so the slot looks wrapped again before the next step of the roulette.
    figure_->playSequence({"close_flash", "close"});
}

void BallSlot::unwrap() {
    figure_->playSequence({"change", "open"});
    markActive(true);
}

void BallSlot::showTitle() {
    tween(clip_->part("icon"), TITLE_SECONDS).y(OWNED_BALL_Y);
    tween(clip_->part("title"), TITLE_SECONDS).alpha(1);
}

} // namespace rollgrave::gui

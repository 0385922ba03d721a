/*
 * Draws the launcher and keeps two counts: the balls held now and the number each turn refills
 * them to. init() must run before setBallsCount() or showBall(), since both write into the clip it
 * creates. Every move through setX() then shifts the drawing anew, while the launcher's own x,
 * where the balls start, stays as set.
 */
#include "gameplay/aim/Player.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "gameplay/level/FieldGeometry.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"

#include <algorithm>

namespace rollgrave::gameplay {

const model::Item& Player::activeBall() {
    if (const model::Item* ball = core::Game::getUser().getBalls().getActiveBall()) {
        return *ball;
    }
    throw std::runtime_error("the item table has no ball");
}

void Player::init() {
    Clip::init();
    setTouchable(false);
    setPosition(LAUNCHER_HOME);
    content_ = addChild(toolkit::makeClip("player"));
    setBallsCount(ballsCount_);
    showBall();
    // The cauldron breathes by a few per cent.
    constexpr double BREATH = 1.04;
    const Rect drawing = content_->bounds();
    drawingLeft_ = drawing.x * BREATH;
    drawingRight_ = drawing.right() * BREATH;
    keepDrawingOnField();
    scope().listen(core::Game::getInstance(), core::UserDataEvent::CHANGE_ACTIVE_BALL, [this] { showBall(); });
}

void Player::showBall() {
    toolkit::Clip& icon = content_->clip("icon");
    icon.removeChildren(true);
    icon.addChild(toolkit::makeClip(activeBall().getModelId()));
}

Rect Player::countBounds(const DisplayObject& space) const {
    return content_->part("text").getBounds(&space);
}

void Player::setX(double x) {
    Clip::setX(x);
    keepDrawingOnField();
}

void Player::keepDrawingOnField() {
    // Until init() has made the clip there is nothing to shift. With x() at 10 and drawingLeft_ at
    // -40 the lower bound is 30, so the drawing moves 30 px right and its left edge lands on 0.
    if (content_) {
        content_->setX(std::clamp(0.0, -x() - drawingLeft_, FIELD_WIDTH - x() - drawingRight_));
    }
}

void Player::setBallsCount(int count) {
    ballsCount_ = count;
    content_->setText("text", count);
}

void Player::incMaxBallsCount(int count, bool alsoCurrent) {
    maxBallsCount_ += count;
    if (alsoCurrent) {
        incCurrentBallsCount(count);
    }
}

} // namespace rollgrave::gameplay

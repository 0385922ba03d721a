#include "gameplay/aim/GameTouchController.h"

#include "gameplay/aim/Player.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gameplay {

void GameTouchController::listenTo(DisplayObject& surface) {
    field_.scope().own(
        surface.listenToTouches([this, &surface](TouchEvent& event) { onTouch(event.getTouch(surface)); }));
}

void GameTouchController::lock() {
    locked_ = true;
    dropAim();
}

void GameTouchController::onTouch(const Touch* touch) {
    if (locked_) {
        return;
    }
    if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved)) {
        aimAt(touch->getLocation(field_));
        return;
    }
    const bool released = aimed_ && touch && touch->phase == TouchPhase::Ended;
    dropAim();
    if (released && field_.isAwaitingShot()) {
        field_.move(Point::polar(1, laser_->getDirection()));
    }
}

void GameTouchController::aimAt(Point place) {
    if (const bool superAim = field_.getStats().isSuperAim(); !laser_ || laser_->isSuperAim() != superAim) {
        toolkit::SpriteUtils::removeFromParent(laser_);
        laser_ = field_.getEffects().addChild(create<Laser>(field_, superAim));
    }
    aimed_ = laser_->update((place - field_.getPlayer().position()).angle());
}

void GameTouchController::dropAim() {
    aimed_ = false;
    if (laser_) {
        laser_->clear();
    }
}

} // namespace rollgrave::gameplay

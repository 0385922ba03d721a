/*
 * Puts an open and a closed figure into one clip and lets showState choose which of them is
 * visible and animated. The flag open_ decides the protection, the look and the saved type alike,
 * and onMoveFinish flips it.
 */
#include "gameplay/objects/zombies/GameObjectLockerRectProtected.h"

namespace rollgrave::gameplay {

toolkit::ClipPtr GameObjectLockerRectProtected::createContent() {
    auto both = create<toolkit::Clip>();
    const auto open = standingArt("go_rect_4_open");
    const auto closed = standingArt("go_rect_4_close");
    // Sets both pointers or neither, so the other methods need to test only animOpen_.
    if (open && closed) {
        animOpen_ = both->addChild(open).get();
        animClose_ = both->addChild(closed).get();
    }
    return both;
}

toolkit::Clip& GameObjectLockerRectProtected::labelHolder() {
    return animOpen_ ? *animOpen_ : *getContent();
}

void GameObjectLockerRectProtected::onAddedToStage() {
    GameObjectLocker::onAddedToStage();
    showState();
}

void GameObjectLockerRectProtected::onMoveFinish() {
    GameObjectLocker::onMoveFinish();
    open_ = !open_;
    showState();
}

void GameObjectLockerRectProtected::showState() {
    // Does nothing until the zombie is on the stage; onAddedToStage then shows the state it was
    // created with.
    if (!animOpen_ || !stage()) {
        return;
    }
    animOpen_->setVisible(open_);
    animClose_->setVisible(!open_);
    setArmature(open_ ? animOpen_ : animClose_);
    armature()->playSequence({open_ ? "open" : "close", "idle"});
}

GameObjectType GameObjectLockerRectProtected::getSaveType() const {
    return open_ ? GameObjectType::MOVABLE_PROTECTED_OPEN : GameObjectType::MOVABLE_PROTECTED_CLOSE;
}

} // namespace rollgrave::gameplay

/*
 * Runs a field object from coming into view to its removal, and picks the armature label for each
 * point. Where a label is absent the step is skipped, and a death without its label removes the
 * object at once. Removal goes one way, from onRemove through die to playDeath, so setSwallowed
 * has to come before it, while the score flag is still unread.
 */
#include "gameplay/objects/GameObjectBase.h"

#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {

void GameObjectBase::dispose() {
    armature_ = nullptr;
    BodyClip::dispose();
}

void GameObjectBase::setContainer(GameContainer& field) {
    field_ = &field;
    setSpace(field.getSpace());
}

double GameObjectBase::countMagnification() const {
    return field_ ? field_->countMagnification() : 1;
}

LevelRecord::Entry GameObjectBase::getSaveEntry() const {
    return type_ ? LevelRecord::Entry{static_cast<int>(getSaveType()), getSaveData()} : LevelRecord::Entry{};
}

Point GameObjectBase::middle() const {
    // Going back by the offset gives the centre of the anchor cell, and each further cell adds
    // half a tile: 2 by 1 cells give one HALF_TILE across and none down.
    return position() - originOffset() + Point{HALF_TILE * (getWidth() - 1), HALF_TILE * (getHeight() - 1)};
}

toolkit::ClipAnimPtr GameObjectBase::standingArt(const std::string& name) {
    return toolkit::makeAnimCached(name, {}, "idle");
}

BodyCreatorHelper::Shapes GameObjectBase::createShapes() const {
    return BodyCreatorHelper::getRect(getWidth(), getHeight());
}

std::unique_ptr<Body> GameObjectBase::createBody() {
    return isSolid() ? Body::solid(createShapes()) : Body::sensor(createShapes());
}

void GameObjectBase::build() {
    BodyClip::build();
    // Null for content that is no ClipAnim, such as a turnstile's holder clip; canPlay is then
    // false.
    armature_ = dynamic_cast<toolkit::ClipAnim*>(getContent().get());
}

bool GameObjectBase::canPlay(const std::string& label) const {
    return !removed_ && armature_ && armature_->hasAnimation(label);
}

void GameObjectBase::onAddedToStage() {
    BodyClip::onAddedToStage();
    if (canPlay(appearAnim_)) {
        armature_->gotoAndPlay(appearAnim_, 1);
        armature_->setOnComplete([this] { stay(); });
    }
}

void GameObjectBase::move() {
    if (canPlay("walk")) {
        armature_->gotoAndPlay("walk");
    }
}

void GameObjectBase::stay() {
    if (canPlay("idle")) {
        armature_->gotoAndPlay("idle");
        armature_->gotoRandomFrame();
    }
}

void GameObjectBase::onCollideAnimation() {
    // A new hit does not restart a hit animation that is still running.
    if (armature_ && armature_->getLabel() != "hit" && canPlay("hit")) {
        armature_->playSequence({"hit", "idle"});
    }
}

void GameObjectBase::onCollideBall(const Strike&) {
    onCollideAnimation();
    playCollideSound();
}

void GameObjectBase::setSwallowed() {
    setScoreAvailable(false);
    setDeathAnim("close");
}

void GameObjectBase::onRemove() {
    if (!std::exchange(removed_, true)) {
        leaveSpace();
        die();
    }
}

void GameObjectBase::die() {
    if (const int score = getScore(); score > 0 && scoreAvailable_) {
        field().getStats().addScore(score);
        field().getEffects().play("star_chips", "idle", middle());
    }
    playRemoveSound();
    if (destroyAnimationDelay_ > 0) {
        scope().delayedCall(destroyAnimationDelay_, [this] { playDeath(); });
    } else {
        playDeath();
    }
}

void GameObjectBase::playDeath() {
    // Asks the armature itself, because canPlay is false once removed_ is set, which keeps a late
    // hit or idle from replacing the death.
    if (armature_ && armature_->hasAnimation(deathAnim_)) {
        armature_->gotoAndPlay(deathAnim_, 1);
        armature_->setOnComplete([this] { removeFromParent(true); });
    } else {
        removeFromParent(true);
    }
}

} // namespace rollgrave::gameplay

/*
 * Keeps a physics body in step with a clip. The first coming on stage builds body and content,
 * each coming puts the body into the stored space, and leaving takes it out without destroying it.
 * setSpace() therefore has to come before the stage for the body to collide.
 */
#include "gameplay/objects/BodyClip.h"

namespace rollgrave::gameplay {

void BodyClip::init() {
    Clip::init();
    setTouchable(false);
    scope().listen(*this, ADDED_TO_STAGE, [this] { onAddedToStage(); });
    scope().listen(*this, REMOVED_FROM_STAGE, [this] {
        if (body_) {
            body_->setSpace(nullptr);
        }
    });
}

void BodyClip::dispose() {
    body_.reset();
    content_.reset(); // it may go back to a pool, and to another owner
    Clip::dispose();
}

void BodyClip::setX(double x) {
    Clip::setX(x);
    if (body_) {
        body_->setPosition({x, body_->position().y});
    }
}

void BodyClip::setY(double y) {
    Clip::setY(y);
    if (body_) {
        body_->setPosition({body_->position().x, y});
    }
}

void BodyClip::setRotation(double angle) {
    Clip::setRotation(angle);
    if (body_) {
        body_->setAngle(angle);
    }
}

void BodyClip::leaveSpace() {
    // With the space forgotten too, a later return to the stage does not bring the body back into
    // it.
    space_ = nullptr;
    if (body_) {
        body_->setSpace(nullptr);
    }
}

void BodyClip::ensureBuilt() {
    if (!body_ && !isDisposed()) {
        build();
    }
}

void BodyClip::build() {
    body_ = createBody();
    // Makes up for setX and setY calls that came before there was a body.
    body_->setPosition(position());
    body_->setUserData<BodyClip>(this);
    content_ = createContent();
    if (!content_) {
        content_ = create<toolkit::Clip>();
    }
    addChild(content_);
}

void BodyClip::onAddedToStage() {
    ensureBuilt();
    body_->setSpace(space_);
}

} // namespace rollgrave::gameplay

/*
 * Keeps one display placed on its bone. showOwn gives it the built display without placing it,
 * setDisplay swaps it later, and follow copies the bone's matrix and alpha to it after the bones
 * have settled.
 */
#include "engine/animation/armature/Slot.h"

#include "engine/animation/armature/Armature.h"

namespace rollgrave::inline engine {

void Slot::setDisplay(std::shared_ptr<DisplayObject> display) {
    if (display == display_ || armature_->isDisposed()) {
        return;
    }
    // A display that has since moved to another parent is left there.
    if (display_ && display_->parent() == armature_) {
        display_->removeFromParent();
    }
    display_ = std::move(display);
    childArmature_ = dynamic_cast<Armature*>(display_.get());
    replaced_ = display_ != ownDisplay_;
    // The new display has not been given any matrix yet, even if the bone has not moved.
    applied_.reset();
    if (display_) {
        armature_->addChildAt(display_, armature_->childIndexFor(*this));
        follow();
    }
}

BonePose Slot::transform() const {
    const Matrix& m = bone_->matrix();
    const double scaleX = std::hypot(m.a, m.b);
    // Dividing the determinant by scaleX keeps a mirroring: a = 2 and d = -3, with b and c at 0,
    // give -6 / 2 = -3 as scaleY.
    return {m.tx, m.ty, std::atan2(m.b, m.a), scaleX, scaleX > 0 ? m.determinant() / scaleX : 0, bone_->alpha()};
}

void Slot::showOwn(std::shared_ptr<DisplayObject> display) {
    display_ = ownDisplay_ = std::move(display);
    childArmature_ = dynamic_cast<Armature*>(display_.get());
    if (data_->additive) {
        display_->setBlendMode(BlendMode::Add);
    }
    armature_->addChild(display_);
}

void Slot::follow() {
    if (!display_ || display_->parent() != armature_) {
        return;
    }
    // A replaced display ignores the slot's own alpha and matrix.
    const double before = std::exchange(alpha_, bone_->alpha() * (replaced_ ? 1 : data_->alpha));
    display_->setAlpha(alpha_);
    if (childArmature_ && !replaced_ && before == 0 && alpha_ > 0) {
        childArmature_->animation().play(data_->label); // It starts afresh whenever it comes into view.
    }
    const Matrix matrix = replaced_ ? bone_->matrix() : data_->matrix.then(bone_->matrix());
    if (applied_ != matrix) {
        applied_ = matrix;
        display_->setTransformationMatrix(matrix);
    }
}

} // namespace rollgrave::inline engine

/*
 * Swaps the content of a bone's first slot for an armature held in a wrapper clip. The slot fades
 * the wrapper, and step turns that alpha into starting or stopping the armature inside.
 */
#include "toolkit/anim/ClipAnimInternal.h"

#include "engine/base/Text.h"
#include "toolkit/anim/AnimBuilder.h"

namespace rollgrave::toolkit {

ClipAnimInternal::ClipAnimInternal(const Bone& bone) : slot_(*bone.slots().front()) {
    // anim_coin:spin gives the name coin and the label spin.
    const std::vector<std::string> nameAndLabel = split(bone.name().substr(BONE_PREFIX.size()), ":");
    name_ = nameAndLabel[0];
    label_ = nameAndLabel.size() > 1 ? nameAndLabel[1] : "";
    anim_ = buildAnim(name_, {}, label_, false);
    if (!anim_) {
        return;
    }
    anim_->stop();
    // It stands in the middle of the picture that held its place.
    const Point middle = bone.matrix().inverted().apply(slot_.ownDisplay()->bounds().center());
    // A middle of (30, 20) gives a pivot of (-30, -20), which puts the armature's own origin at
    // (30, 20) in the wrapper.
    anim_->setPivot(-middle.x, -middle.y);
    wrapper_ = create<Clip>();
    wrapper_->addChild(anim_);
    slot_.setDisplay(wrapper_);
    step();
}

void ClipAnimInternal::step() {
    // Also covers wrapper_, which is set only along with anim_.
    if (!anim_) {
        return;
    }
    if (wrapper_->alpha() == 0) {
        anim_->setAlpha(0);
        anim_->stop();
    } else if (!anim_->isPlaying()) {
        anim_->setAlpha(1);
        anim_->gotoAndPlay(label_);
        anim_->setOnComplete([](ClipAnim& played) {
            played.stop();
            played.setAlpha(0);
        });
    }
}

void ClipAnimInternal::stop() {
    if (anim_) {
        anim_->stop();
    }
}

void ClipAnimInternal::dispose() {
    if (wrapper_) {
        wrapper_->dispose();
    }
}

} // namespace rollgrave::toolkit

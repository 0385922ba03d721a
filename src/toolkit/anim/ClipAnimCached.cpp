/*
 * Recycles armature clips through a pool keyed by name. init records each slot's display and
 * visibility in outfits_ while the clip is new, and resetContent restores them when dispose
 * retires it. getFromCache then only has to set the callback and start the animation. isCached_
 * tells whether the clip is retired, which turns repeated dispose calls into no-ops.
 */
#include "toolkit/anim/ClipAnimCached.h"

#include "engine/animation/tween/Tween.h"
#include "toolkit/anim/AnimBuilder.h"
#include "toolkit/anim/ClipParticle.h"
#include "toolkit/anim/Pool.h"

namespace rollgrave::toolkit {

std::shared_ptr<ClipAnimCached> ClipAnimCached::getFromCache(std::string_view className, AnimCallback onComplete,
                                                             std::string_view currentAnim, bool needCache) {
    if (auto clip = Pool<ClipAnimCached>::take(className)) {
        // Without this the next dispose would return at once and the clip would not go back to the
        // pool.
        clip->isCached_ = false;
        clip->setOnComplete(std::move(onComplete));
        clip->playAnimation();
        clip->begin(currentAnim);
        clip->listen();
        return clip;
    }
    auto armature = buildArmature(className, needCache, "");
    return armature ? create<ClipAnimCached>(std::move(armature), std::move(onComplete), currentAnim) : nullptr;
}

void ClipAnimCached::init() {
    ClipAnim::init();
    for (const Slot& slot : getArmature().slots()) {
        outfits_[&slot] = {slot.display(), slot.display()->visible()};
    }
}

// True while the slot shows its recorded display, which showInSlot then spares for the next reset.
bool ClipAnimCached::keepsDisplayOf(const Slot& slot) const {
    return slot.display() == outfits_.at(&slot).display;
}

void ClipAnimCached::dispose() {
    if (std::exchange(isCached_, true)) {
        return;
    }
    // The pool's share keeps the clip alive when removeFromParent drops the parent's.
    Pool<ClipAnimCached>::put(getArmature().armatureName(), as<ClipAnimCached>());
    removeFromParent();
    stop();
    setOnComplete(nullptr);
    resetTouch();
    killTweensOf(this);
    scope().clear();
    removeAllEventListeners();
    resetLooks();
    resetContent();
}

void ClipAnimCached::resetLooks() {
    setName({});
    setTransformationMatrix({});
    setAlpha(1);
    setVisible(true);
    setTouchable(true);
    setPlayOnInvisible(false);
    setNeedLoopListener(settings().NEED_LOOP_LISTENER);
    setBlendMode(BlendMode::Auto);
    removeFilter();
    setMask(nullptr);
}

void ClipAnimCached::resetContent() {
    clearNames();
    // Walks a copy, because removeChild changes the list.
    for (const DisplayObjectPtr& child : std::vector(children())) {
        if (child.get() != &getArmature()) {
            removeChild(*child, true);
        }
    }
    for (Slot& slot : getArmature().slots()) {
        const Outfit& outfit = outfits_.at(&slot);
        // Disposes what an owner put in the slot. Visibility is restored separately, since the
        // owner may have hidden the recorded display itself.
        showInSlot(slot, outfit.display, true);
        outfit.display->setVisible(outfit.visible);
        // An empty slot holds a bare sprite, into which owners put things of their own.
        if (const DisplayObject& shown = *outfit.display; typeid(shown) == typeid(Sprite)) {
            static_cast<Sprite&>(*outfit.display).removeChildren(true);
        }
    }
    for (const auto& particle : getParticles()) {
        if (ParticleSystem* system = particle->getParticleSystem()) {
            system->stop(true);
        }
    }
}

} // namespace rollgrave::toolkit

/*
 * Finds what an armature's bones and slots show, swaps or recolours it, and attaches live effects
 * to bones named for them. The prefix lookups build on one another, from bones to displays, while
 * a lookup by one bone's name stops at its first slot. Both replace methods end in showInSlot,
 * which decides whether the old display is disposed. checkParticles fills particles_ and anims_,
 * and disposeAttachments empties them.
 */
#include "engine/display/Image.h"
#include "toolkit/anim/ClipAnim.h"
#include "toolkit/anim/ClipAnimInternal.h"
#include "toolkit/anim/ClipParticle.h"

namespace rollgrave::toolkit {
namespace {

/// A tinted slot tints all of the armature that it holds.
void tintSlots(Armature& armature, Color inherited) {
    for (Slot& slot : armature.slots()) {
        // The outermost tint wins: under a red slot a nested blue slot turns red, under a WHITE
        // one it stays blue. WHITE means no tint, so an image that ends up with it keeps the
        // colour it has.
        const Color color = inherited == WHITE ? slot.color() : inherited;
        if (Armature* nested = slot.childArmature()) {
            tintSlots(*nested, color);
        } else if (auto* image = dynamic_cast<Image*>(slot.display().get()); image && color != WHITE) {
            image->setColor(color);
        }
    }
}

} // namespace

std::vector<const Bone*> ClipAnim::getBonesByName(std::string_view prefix) const {
    std::vector<const Bone*> bones;
    for (const Bone& bone : armature_->bones()) {
        if (bone.name().starts_with(prefix)) {
            bones.push_back(&bone);
        }
    }
    return bones;
}

Slot* ClipAnim::firstSlotOf(std::string_view name) const {
    const Bone* bone = getBone(name);
    return bone && !bone->slots().empty() ? bone->slots().front() : nullptr;
}

DisplayObjectPtr ClipAnim::getBoneContent(std::string_view name) const {
    const Slot* slot = firstSlotOf(name);
    return slot ? slot->display() : nullptr;
}

DisplayObjectPtr ClipAnim::getSlotContent(std::string_view name) const {
    const Slot* slot = armature_->getSlot(name);
    return slot ? slot->display() : nullptr;
}

std::vector<DisplayObjectPtr> ClipAnim::getBoneContentsByName(std::string_view prefix) const {
    std::vector<DisplayObjectPtr> displays;
    for (const Bone* bone : getBonesByName(prefix)) {
        // Takes in every slot of the bone, so entries can be null and callers have to check them.
        std::ranges::transform(bone->slots(), std::back_inserter(displays), &Slot::display);
    }
    return displays;
}

void ClipAnim::setVisibleByName(std::string_view prefix, bool visible) {
    for (const DisplayObjectPtr& display : getBoneContentsByName(prefix)) {
        if (display) {
            display->setVisible(visible);
        }
    }
}

void ClipAnim::replaceBone(std::string_view name, DisplayObjectPtr display, bool destroyOldDisplay) {
    // An empty slot stays empty here, whereas replaceSlot fills it and always asks for the old
    // display to be disposed.
    if (Slot* slot = firstSlotOf(name); slot && slot->display()) {
        showInSlot(*slot, std::move(display), destroyOldDisplay);
    }
}

void ClipAnim::replaceSlot(std::string_view name, DisplayObjectPtr display) {
    if (Slot* slot = armature_->getSlot(name)) {
        showInSlot(*slot, std::move(display), true);
    }
}

void ClipAnim::showInSlot(Slot& slot, DisplayObjectPtr display, bool destroyOldDisplay) {
    const DisplayObjectPtr old = slot.display();
    // Settled before setDisplay, because keepsDisplayOf looks at what the slot shows now and
    // display is moved from below. Showing the same display again must not dispose it.
    const bool destroy = old && old != display && destroyOldDisplay && !keepsDisplayOf(slot);
    slot.setDisplay(std::move(display));
    if (destroy) {
        old->dispose();
    }
}

void ClipAnim::checkParticles() {
    // Hands pooled particle systems back first, so that a second call can take them again instead
    // of attaching everything twice.
    disposeAttachments();
    for (const Bone* bone : getBonesByName(ClipParticle::BONE_PREFIX)) {
        if (Slot* slot = firstSlotOf(bone->name()); slot && dynamic_cast<Image*>(slot->display().get())) {
            particles_.push_back(std::make_unique<ClipParticle>(*slot, bone->name()));
        }
    }
    for (const Bone* bone : getBonesByName(ClipAnimInternal::BONE_PREFIX)) {
        if (!bone->slots().empty()) {
            anims_.push_back(std::make_unique<ClipAnimInternal>(*bone));
        }
    }
}

void ClipAnim::disposeAttachments() {
    std::ranges::for_each(particles_, &ClipParticle::dispose);
    std::ranges::for_each(anims_, &ClipAnimInternal::dispose);
    particles_.clear();
    anims_.clear();
}

void ClipAnim::checkBlendModes() {
    const auto blend = [](const DisplayObjectPtr& display, BlendMode mode) {
        if (display) {
            display->setBlendMode(mode);
        }
    };
    // The reset has to come first, or it would wipe out the Add and Multiply set below.
    if (settings().RESET_BLEND_MODE) {
        for (const Slot& slot : armature_->slots()) {
            blend(slot.display(), BlendMode::Normal);
        }
    }
    if (settings().CHECK_BLEND_MODE) {
        for (const auto& [prefix, mode] : {std::pair{"a_", BlendMode::Add}, {"m_", BlendMode::Multiply}}) {
            for (const Bone* bone : getBonesByName(prefix)) {
                // Reaches the first slot only: a bone a_glow with two slots gets Add on the front
                // one alone.
                blend(getBoneContent(bone->name()), mode);
            }
        }
    }
}

void ClipAnim::checkColors() {
    tintSlots(*armature_, WHITE);
}

} // namespace rollgrave::toolkit

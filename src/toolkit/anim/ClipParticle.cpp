/*
 * Runs a particle system in place of a slot's picture, building one when the pool has none idle.
 * step copies the slot's pose to the system and lets its alpha switch the emission, and dispose
 * hands the system on to the next bone of that name.
 */
#include "toolkit/anim/ClipParticle.h"

#include "engine/display/Image.h"
#include "toolkit/Lookups.h"
#include "toolkit/anim/Pool.h"

namespace rollgrave::toolkit {
namespace {

std::string_view withoutNumber(std::string_view boneName) {
    // particle_fire_12 becomes particle_fire, but particle_fire12 stays whole because no
    // underscore precedes the digits.
    const std::size_t last = boneName.find_last_not_of("0123456789");
    return boneName[last] == '_' ? boneName.substr(0, last) : boneName;
}

} // namespace

ClipParticle::ClipParticle(Slot& slot, std::string_view boneName)
    : slot_(slot), name_(withoutNumber(boneName)), system_(Pool<ParticleSystem>::take(name_)) {
    auto& picture = dynamic_cast<Image&>(*slot.display());
    picture.setVisible(false);
    if (!system_) {
        system_ = makeParticle(name_, picture.texture());
    }
    if (system_) {
        // A pooled system may still carry the picture of another bone.
        system_->setTexture(picture.texture());
        slot.armature().addChild(system_);
        step();
    }
}

void ClipParticle::step() {
    if (!system_) {
        return;
    }
    system_->setVisible(system_->numParticles() > 0);
    // Alpha decides, not visibility, as the constructor has made the picture invisible.
    if (slot_.display() && slot_.display()->alpha() > 0) {
        system_->start();
    } else {
        system_->stop();
    }
    // The system turns and scales with the slot, but stays at the origin, so that particles are left behind.
    const BonePose pose = slot_.transform();
    system_->setScaleX(pose.scaleX);
    system_->setScaleY(pose.scaleY);
    system_->setRotation(pose.rotation);
    // Needs the scale and rotation set above: at scale 2 without rotation, a slot at x 100 puts
    // the emitter at x 50.
    system_->setEmitterPosition(system_->transformationMatrix().inverted().apply(Point{pose.x, pose.y}));
}

void ClipParticle::dispose() {
    if (system_) {
        system_->stop(true);
        system_->removeFromParent();
        // The move leaves system_ null, so later calls to step or dispose do nothing.
        Pool<ParticleSystem>::put(name_, std::move(system_));
    }
}

} // namespace rollgrave::toolkit

#pragma once

#include "engine/animation/armature/Slot.h"
#include "engine/animation/particles/ParticleSystem.h"

namespace rollgrave::toolkit {

/// The particle effect of a bone named after a definition, optionally with "_" and a number. The slot's picture is
/// hidden and becomes the particle; the effect follows the slot and emits while the slot's alpha is above 0.
class ClipParticle {
public:
    static constexpr std::string_view BONE_PREFIX = "particle_";

    /// The slot must show an image.
    ClipParticle(Slot& slot, std::string_view boneName);

    /// Of the definition.
    const std::string& getName() const { return name_; }
    /// Null when there is no such definition.
    ParticleSystem* getParticleSystem() const { return system_.get(); }
    /// Once a frame.
    void step();
    /// Returns the system to the pool of its definition.
    void dispose();

private:
    Slot& slot_;
    std::string name_;
    std::shared_ptr<ParticleSystem> system_;
};

} // namespace rollgrave::toolkit

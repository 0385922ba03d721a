#pragma once

#include "engine/animation/particles/ParticleDefinition.h"
#include "engine/base/Random.h"

#include <span>
#include <vector>

namespace rollgrave::inline engine {

/// One live particle: a flying centre, and a point that may circle around it.
struct Particle {
    Point centre;           ///< In the emitter's space.
    Point velocity;         ///< Pixels per second.
    double age = 0;         ///< Seconds.
    double life = 0;        ///< Seconds.
    double bearing = 0;     ///< Radians; where on its circle the particle was born.
    double orbit = 0;       ///< Radians per second around the centre.
    double startRadius = 0; ///< Pixels from the centre.
    double endRadius = 0;
    double startSize = 0; ///< Width in pixels.
    double endSize = 0;
    double spin = 0; ///< Radians per second.

    /// 0 at birth, 1 at death.
    double progress() const { return age / life; }
    Point position() const;
    double size() const;
    double rotation() const { return spin * age; }
};

/// The simulation of one particle effect, apart from how it is drawn.
class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleDefinition& definition) : definition_(definition) {}

    /// Where new particles are born. Live ones stay behind, so a moving emitter leaves a trail.
    void setPosition(Point position) { position_ = position; }
    Point position() const { return position_; }

    void start() { emitting_ = true; }
    /// Live particles finish their lives unless `clear` is set.
    void stop(bool clear = false);
    bool isEmitting() const { return emitting_; }

    void advance(double seconds, Random& random);

    /// Oldest first.
    std::span<const Particle> particles() const { return particles_; }
    const ParticleDefinition& definition() const { return definition_; }

private:
    Particle spawn(Random& random) const;
    void move(Particle& particle, double seconds) const;

    ParticleDefinition definition_;
    std::vector<Particle> particles_;
    Point position_;
    double owed_ = 0; ///< The fraction of a particle that earlier steps were too short for.
    bool emitting_ = false;
};

} // namespace rollgrave::inline engine

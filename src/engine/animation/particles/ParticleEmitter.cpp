/*
 * Simulates the particles of one effect: it gives birth to them at a steady rate, moves them and
 * drops those whose life is over. Each advance() first moves the living, then spawns what has
 * fallen due, then removes the dead. The random numbers are drawn at birth alone, so a particle's
 * later path depends only on its own state, the definition and the time steps.
 */
#include "engine/animation/particles/ParticleEmitter.h"

#include "engine/base/Numbers.h"

namespace rollgrave::inline engine {
namespace {

constexpr double RADIANS_PER_DEGREE = PI / 180;

} // namespace

Point Particle::position() const {
    return centre + Point::polar(std::lerp(startRadius, endRadius, progress()), bearing + orbit * age);
}

// The spread can draw a negative size, which counts as zero.
double Particle::size() const {
    return std::max(0.0, std::lerp(startSize, endSize, progress()));
}

void ParticleEmitter::stop(bool clear) {
    emitting_ = false;
    // Forgets the started fraction, so that a later start() counts from nothing.
    owed_ = 0;
    if (clear) {
        particles_.clear();
    }
}

void ParticleEmitter::advance(double seconds, Random& random) {
    // The living move before the births, or the newborn would be moved a second time by the whole
    // step.
    for (Particle& particle : particles_) {
        move(particle, seconds);
    }
    if (emitting_) {
        // At 40 a second, a step of 0.06 s owes 2.4 particles: two are born, aged 1.4/40 = 0.035 s
        // and 0.4/40 = 0.01 s, and 0.4 is carried over.
        owed_ += seconds * definition_.rate;
        while (owed_ >= 1 && particles_.size() < definition_.limit) {
            owed_ -= 1;
            // Each is aged by the time since it fell due, so a fast emitter gives a stream and not rings.
            move(particles_.emplace_back(spawn(random)), owed_ / definition_.rate);
        }
        // Whole particles that the limit held back are dropped here; otherwise they would burst
        // out as soon as there was room.
        owed_ = std::fmod(owed_, 1.0);
    }
    // Comes last, so that a newborn already past its life goes too. The order of the rest is kept,
    // as particles() promises.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

Particle ParticleEmitter::spawn(Random& random) const {
    const auto draw = [&random](const ParticleDefinition::Range& range) {
        return range.value + random.between(-range.spread, range.spread);
    };
    const double direction = draw(definition_.direction) * RADIANS_PER_DEGREE;
    // Braced initialisers run from top to bottom, so the order of the members fixes the order of
    // the random draws.
    return {
        .centre = {draw({position_.x, definition_.area.x}), draw({position_.y, definition_.area.y})},
        .velocity = Point::polar(draw(definition_.speed), direction),
        .life = draw(definition_.life),
        .bearing = direction,
        .orbit = draw(definition_.orbit) * RADIANS_PER_DEGREE,
        .startRadius = draw(definition_.startRadius),
        .endRadius = draw(definition_.endRadius),
        .startSize = draw(definition_.startSize),
        .endSize = draw(definition_.endSize),
        .spin = draw(definition_.spin) * RADIANS_PER_DEGREE,
    };
}

void ParticleEmitter::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    // The exponential makes the decay by drag the same whether a span of time is taken in one step
    // or in several.
    particle.velocity = particle.velocity * std::exp(-definition_.drag * seconds) + definition_.gravity * seconds;
    particle.centre += particle.velocity * seconds;
}

} // namespace rollgrave::inline engine

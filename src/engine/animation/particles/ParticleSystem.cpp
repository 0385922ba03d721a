/*
 * Puts a particle emitter on the stage: a callback for each frame advances the simulation and asks
 * for a redraw, and render() draws the texture once for each particle. An idle system without
 * particles does neither.
 */
#include "engine/animation/particles/ParticleSystem.h"

#include "engine/display/draw/Painter.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {

void ParticleSystem::init() {
    setTouchable(false);
    if (emitter_.definition().additive) {
        setBlendMode(BlendMode::Add);
    }
    everyFrame([this](double seconds) { advance(seconds); });
}

void ParticleSystem::stop(bool clear) {
    if (clear) {
        setRequiresRedraw();
    }
    emitter_.stop(clear);
}

void ParticleSystem::advance(double seconds) {
    // The count is taken before the step, so the step that removes the last particle still asks
    // for the redraw that wipes it away.
    if (isEmitting() || numParticles() > 0) {
        emitter_.advance(seconds, runtime().cosmeticRandom());
        setRequiresRedraw();
    }
}

void ParticleSystem::render(Painter& painter) const {
    if (!texture_) {
        return;
    }
    const Matrix centred = Matrix::translation(-texture_->width() / 2, -texture_->height() / 2);
    for (const Particle& particle : emitter_.particles()) {
        // One vector holds both scale and rotation: a size of 16 with a texture 32 wide gives a
        // length of 0.5. The height scales by the same factor.
        const Point turn = Point::polar(particle.size() / texture_->width(), particle.rotation());
        const Point at = particle.position();
        const auto [color, alpha] = emitter_.definition().tintAt(particle.progress());
        painter.drawTexture(*texture_, centred.then({turn.x, turn.y, -turn.y, turn.x, at.x, at.y}), color, alpha);
    }
}

} // namespace rollgrave::inline engine

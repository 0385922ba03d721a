#pragma once

#include "engine/animation/particles/ParticleEmitter.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/texture/Texture.h"

namespace rollgrave::inline engine {

/// A particle effect as a display node. It runs while it is on the stage, takes no touches and has no size.
class ParticleSystem final : public DisplayObject {
public:
    ParticleSystem(const ParticleDefinition& definition, TexturePtr texture)
        : emitter_(definition), texture_(std::move(texture)) {}

    void start() { emitter_.start(); }
    /// Live particles finish their lives unless `clear` is set.
    void stop(bool clear = false);
    bool isEmitting() const { return emitter_.isEmitting(); }
    std::size_t numParticles() const { return emitter_.particles().size(); }

    /// In the system's own coordinates.
    Point emitterPosition() const { return emitter_.position(); }
    void setEmitterPosition(Point position) { emitter_.setPosition(position); }
    const TexturePtr& texture() const { return texture_; }
    void setTexture(TexturePtr texture) { changeLook(texture_, texture); }

    Rect localBounds() const override { return {}; }
    void render(Painter& painter) const override;

private:
    void init() override;
    void advance(double seconds);

    ParticleEmitter emitter_;
    TexturePtr texture_;
};

} // namespace rollgrave::inline engine

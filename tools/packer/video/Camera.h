#pragma once

#include "engine/animation/armature/Armature.h"
#include "packer/art/pixels/Atlas.h"

#include <cairo.h>

namespace rollgrave::packer {

/// Draws an armature's first animation without a graphics card. It sees 1080 by 1920 units around the origin.
class Camera {
public:
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 1280;

    /// The atlas is built. Fails at `place` for an armature without motion, or with tinted or nested parts.
    Camera(const Place& place, ArmatureData data, const Atlas& atlas);

    /// Seconds.
    double duration() const { return data_->animations.front().duration; }
    /// The picture at that time, as `Footage::draw` gives it.
    const std::uint8_t* shoot(double seconds);

private:
    using Surface = std::shared_ptr<cairo_surface_t>;

    static Surface makeSurface(int width, int height);
    static Surface toSurface(const Pixels& pixels);
    void drawSlot(cairo_t* canvas, const SlotData& slot) const;

    std::shared_ptr<const ArmatureData> data_;
    std::shared_ptr<Armature> armature_;
    std::map<std::string, Surface> pictures_;
    Surface frame_ = makeSurface(WIDTH, HEIGHT);
};

} // namespace rollgrave::packer

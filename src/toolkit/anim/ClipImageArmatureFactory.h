#pragma once

#include "engine/animation/armature/ArmatureFactory.h"
#include "toolkit/clips/ClipImage.h"

namespace rollgrave::toolkit {

/// The game's armature factory, whose pictures take touches only on their opaque pixels.
class ClipImageArmatureFactory final : public ArmatureFactory {
    std::shared_ptr<Image> makeImage(TexturePtr texture) override { return create<ClipImage>(std::move(texture)); }
};

} // namespace rollgrave::toolkit

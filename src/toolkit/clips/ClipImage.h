#pragma once

#include "engine/display/Image.h"
#include "engine/display/assets/AssetManagerBitmapMask.h"
#include "toolkit/clips/NodeCallback.h"

namespace rollgrave::toolkit {

/// An image that can be clicked, and that takes touches only on its opaque pixels when its atlas has a hit mask.
class ClipImage final : public Image {
public:
    using Image::Image;

    /// Off, the whole rectangle takes touches.
    void setPixelMaskAvailable(bool available) { pixelMaskAvailable_ = available; }
    bool isPixelMaskAvailable() const { return pixelMaskAvailable_; }

    /// Runs when a touch that began on the image ends; null removes it.
    void setOnClickCallback(NodeCallback<ClipImage> callback);

    DisplayObject* hitTest(Point local) override;

private:
    bool isOpaqueAt(Point local);

    std::optional<AssetManagerBitmapMask::TextureMask> pixelHitMask_;
    Handle touchListener_;
    bool pixelHitMaskChecked_ = false;
    bool pixelMaskAvailable_ = true;
    bool pressed_ = false;
};

} // namespace rollgrave::toolkit

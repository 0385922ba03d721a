#pragma once

#include "engine/display/assets/AssetManager.h"
#include "engine/display/texture/PixelHitMask.h"

namespace rollgrave::inline engine {

/// An asset manager that can tell which pixels of its textures are opaque. A mask is built when it is first asked for.
class AssetManagerBitmapMask final : public AssetManager {
public:
    /// A point of an image is opaque when `region` contains `texture.pixelAt(point)` and the mask agrees there.
    struct TextureMask {
        Rect region; ///< the texture's place in its atlas, in pixels
        std::shared_ptr<const PixelHitMask> mask;
    };

    /// Whether the textures added from now on have a mask; on at first.
    bool isGenerateHitMask() const { return generateHitMask_; }
    void setGenerateHitMask(bool generate) { generateHitMask_ = generate; }

    /// Nothing for a texture without a mask, or when the host cannot decode pictures.
    std::optional<TextureMask> getMaskByTexture(const Texture& texture);

private:
    void onTextureAdded(const Texture& texture) override;

    bool generateHitMask_ = true;
    std::map<std::weak_ptr<const Picture>, std::shared_ptr<const PixelHitMask>, std::owner_less<>> masks_;
};

} // namespace rollgrave::inline engine

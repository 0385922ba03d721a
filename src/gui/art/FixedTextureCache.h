#pragma once

#include "engine/display/controls/TextureCache.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::gui {

/// A cache of loaded pictures that empties itself when the GPU's textures have had to be restored.
class FixedTextureCache final : public TextureCache {
public:
    explicit FixedTextureCache(int maxUnretainedTextures = std::numeric_limits<int>::max());

    /// The one that all ball pictures share.
    static const std::shared_ptr<FixedTextureCache>& ofBalls();

    void clearCache() { clear(); }

private:
    Scope scope_;
};

} // namespace rollgrave::gui

/*
 * Binds a texture cache to the asset manager's restore event and keeps one such cache in the run's
 * state for balls.
 */
#include "gui/art/FixedTextureCache.h"

#include "core/resources/Resources.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::gui {

FixedTextureCache::FixedTextureCache(int maxUnretainedTextures) : TextureCache(maxUnretainedTextures) {
    // Pictures cached before a restore are dropped here, so later requests load them afresh.
    scope_.listen(core::Resources::require().getAssetManager(), AssetManager::TEXTURES_RESTORED,
                  [this] { clearCache(); });
}

const std::shared_ptr<FixedTextureCache>& FixedTextureCache::ofBalls() {
    static constexpr int UNUSED_BALLS_KEPT = 100;
    struct Balls {
        std::shared_ptr<FixedTextureCache> cache = std::make_shared<FixedTextureCache>(UNUSED_BALLS_KEPT);
    };
    return runState<Balls>().cache;
}

} // namespace rollgrave::gui

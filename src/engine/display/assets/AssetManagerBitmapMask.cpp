/*
 * Keeps one hit mask per picture, so textures that share a picture share its mask. Adding a
 * texture only reserves an entry; getMaskByTexture decodes the picture and fills it.
 */
#include "engine/display/assets/AssetManagerBitmapMask.h"

#include "engine/display/texture/PictureCodec.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {

std::optional<AssetManagerBitmapMask::TextureMask> AssetManagerBitmapMask::getMaskByTexture(const Texture& texture) {
    const auto entry = masks_.find(texture.picture());
    if (entry == masks_.end()) {
        return std::nullopt;
    }
    // A null mask means not built yet. A failed decode leaves it null, so the next call tries
    // again.
    if (!entry->second) {
        const auto bitmap = texture.picture()->decode(port<PictureCodec>());
        if (!bitmap) {
            return std::nullopt;
        }
        entry->second = std::make_shared<PixelHitMask>(*bitmap);
    }
    return TextureMask{texture.region(), entry->second};
}

void AssetManagerBitmapMask::onTextureAdded(const Texture& texture) {
    // The map holds its pictures weakly, so entries of pictures that are gone are swept out here.
    std::erase_if(masks_, [](const auto& entry) { return entry.first.expired(); });
    if (generateHitMask_) {
        // An entry that exists is left alone, which keeps a mask already built when an atlas is
        // added over the same picture.
        masks_.try_emplace(texture.picture());
    }
}

} // namespace rollgrave::inline engine

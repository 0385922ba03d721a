/*
 * Keeps the textures in a list ordered by use: `getTexture` and `addTexture` move an entry to the
 * front, `hasTexture` does not. Trimming happens only when one is added.
 */
#include "engine/display/controls/TextureCache.h"

#include <algorithm>

namespace rollgrave::inline engine {

bool TextureCache::hasTexture(std::string_view address) const {
    return std::ranges::find(entries_, address, &Entry::address) != entries_.end();
}

TexturePtr TextureCache::getTexture(std::string_view address) {
    const auto found = std::ranges::find(entries_, address, &Entry::address);
    if (found == entries_.end()) {
        return nullptr;
    }
    // Relinks the entry without copying it, so `found` stays valid.
    entries_.splice(entries_.begin(), entries_, found);
    return found->texture;
}

void TextureCache::addTexture(std::string address, TexturePtr texture) {
    entries_.remove_if([&](const Entry& entry) { return entry.address == address; });
    entries_.push_front({std::move(address), std::move(texture)});
    int unretained = 0;
    // A count of 1 means that only the cache holds it. With a limit of 2, the third such entry
    // from the front goes.
    entries_.remove_if(
        [&](const Entry& entry) { return entry.texture.use_count() == 1 && ++unretained > maxUnretained_; });
}

} // namespace rollgrave::inline engine

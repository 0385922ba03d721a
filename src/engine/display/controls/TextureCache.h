#pragma once

#include "engine/display/texture/Texture.h"

#include <limits>
#include <list>
#include <string>

namespace rollgrave::inline engine {

/// Loaded textures by address. A texture is retained while anything else holds it; of the rest, only the most
/// recently used are kept.
class TextureCache {
public:
    explicit TextureCache(int maxUnretainedTextures = std::numeric_limits<int>::max())
        : maxUnretained_(maxUnretainedTextures) {}
    virtual ~TextureCache() = default;

    bool hasTexture(std::string_view address) const;
    /// Null when it is not kept.
    TexturePtr getTexture(std::string_view address);
    void addTexture(std::string address, TexturePtr texture);
    /// Forgets everything; textures that are being shown live on with their images.
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::string address;
        TexturePtr texture;
    };

    int maxUnretained_;
    std::list<Entry> entries_; ///< the most recently used first
};

} // namespace rollgrave::inline engine

#pragma once

#include "engine/base/Xml.h"
#include "engine/display/texture/Texture.h"

#include <map>

namespace rollgrave::inline engine {

/// The named parts of one texture; docs/display-formats.md describes the XML.
class TextureAtlas {
public:
    /// Throws `FormatError` for a region that does not lie inside the texture.
    TextureAtlas(TexturePtr texture, const XmlElement& description);

    const TexturePtr& texture() const { return texture_; }
    /// Null for an unknown name.
    TexturePtr getTexture(std::string_view name) const;

private:
    TexturePtr texture_;
    std::map<std::string, TexturePtr, std::less<>> parts_;
};

} // namespace rollgrave::inline engine

/*
 * Cuts one texture into named parts as its XML description directs, all of them in the
 * constructor, so that a later lookup is a plain map search.
 */
#include "engine/display/texture/TextureAtlas.h"

#include "engine/display/texture/XmlGeometry.h"

namespace rollgrave::inline engine {

TextureAtlas::TextureAtlas(TexturePtr texture, const XmlElement& description) : texture_(std::move(texture)) {
    const double scale = readNumber(description.attributes, "scale", 1);
    // The argument has been moved from by now, so the member is read; it must not be null.
    const Rect& whole = texture_->region();
    for (const XmlElement& part : description.children) {
        const Value& attributes = part.attributes;
        const std::string name = attributes["name"].textOr();
        const Rect region = readRect(attributes);
        if (scale <= 0 || region.x < 0 || region.y < 0 || region.right() > whole.width ||
            region.bottom() > whole.height) {
            throw FormatError("the region \"" + name + "\" lies outside its atlas");
        }
        // A part without full sizes gets a frame as large as its region.
        const Rect frame{readNumber(attributes, "left"), readNumber(attributes, "top"),
                         readNumber(attributes, "fullWidth", region.width),
                         readNumber(attributes, "fullHeight", region.height)};
        // Of two parts with the same name, the later one stays.
        parts_[name] = Texture::fromRegion(texture_, region, frame, scale);
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = parts_.find(name);
    return found != parts_.end() ? found->second : nullptr;
}

} // namespace rollgrave::inline engine

#pragma once

#include "engine/base/Xml.h"
#include "engine/display/texture/Texture.h"

/// What an entry point has compiled in, and the registration of fonts.
namespace rollgrave::core::EmbedResources {

constexpr std::string_view DIGITS = "digits";

void init(Value embedResources);
const Value& getAll();
inline const Value& getResource(std::string_view name) {
    return getAll()[name];
}

/// Makes the font known to text fields, under the name that its description gives.
void registerBitmapFonts(const XmlElement& fontXml, TexturePtr texture);
/// The font of the counts, whose picture arrives only with the main load. Does nothing when that was damaged.
void registerDigitsFont();

} // namespace rollgrave::core::EmbedResources

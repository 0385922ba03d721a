/*
 * Keeps the compiled-in resources of the run in one shared value, which init fills and getAll
 * reads, and turns a texture with its XML description into a registered font.
 */
#include "core/resources/EmbedResources.h"

#include "core/resources/Resources.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::core::EmbedResources {
namespace {

struct Embedded {
    Value byName;
};

} // namespace

void init(Value embedResources) {
    runState<Embedded>().byName = std::move(embedResources);
}

// Hands out a reference into the run's state, so a later init changes what its holders see.
const Value& getAll() {
    return runState<Embedded>().byName;
}

void registerBitmapFonts(const XmlElement& fontXml, TexturePtr texture) {
    registerFont(std::make_shared<BitmapFont>(std::move(texture), fontXml));
}

void registerDigitsFont() {
    Resources& resources = Resources::require();
    const XmlElement* description = resources.getAssetManager().getXml(DIGITS);
    if (const TexturePtr texture = resources.getFactory().getTexture(DIGITS, "animations"); description && texture) {
        registerBitmapFonts(*description, texture);
    }
}

} // namespace rollgrave::core::EmbedResources

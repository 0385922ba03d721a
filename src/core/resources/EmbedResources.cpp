#include "core/resources/EmbedResources.h"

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

const Value& getAll() {
    return runState<Embedded>().byName;
}

void registerBitmapFonts(const XmlElement& fontXml, TexturePtr texture) {
    registerFont(std::make_shared<BitmapFont>(std::move(texture), fontXml));
}

} // namespace rollgrave::core::EmbedResources

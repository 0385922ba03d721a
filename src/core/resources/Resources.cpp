/*
 * Owns the asset store and the animation factory of the run, and fills them from symbol lists,
 * particle effects, fonts and zipped packs. An instance has to be installed before require is
 * used. Damaged content is signalled by FormatError: parseResource and the loop over particle
 * effects log it and go on, while the other methods pass it to their caller.
 */
#include "core/resources/Resources.h"

#include "core/log/Log.h"
#include "core/resources/EmbedResources.h"
#include "core/resources/ZipArchive.h"
#include "engine/animation/particles/ParticleDefinition.h"
#include "engine/base/Amf3.h"
#include "engine/base/Text.h"
#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::core {
namespace {

// Turns a null texture into a FormatError, so that a bad image takes the same path as any other
// damaged file.
TexturePtr textureOfFile(Bytes file) {
    TexturePtr texture = Texture::fromFile(std::move(file));
    if (!texture) {
        throw FormatError("an image is not a picture");
    }
    return texture;
}

} // namespace

// The factory is made by calling the stored maker, so makeFactory_ must be declared before
// factory_.
Resources::Resources(FactoryMaker makeFactory) : makeFactory_(std::move(makeFactory)), factory_(makeFactory_()) {
    scope_.listen(assets_, AssetManager::LOAD_ERROR, [](Event& event) { logE(event.data()); });
    // Pictures keep their files, so a renderer on a new context loads them again as it draws the next frame.
    scope_.listen(Display::current(), Display::CONTEXT_CREATED, [this] {
        scope_.delayedFrames(1, [this] { assets_.dispatchEventWith(AssetManager::TEXTURES_RESTORED); });
    });
}

Resources& Resources::install(FactoryMaker makeFactory) {
    auto& holder = runState<std::unique_ptr<Resources>>();
    // Replaces and destroys an earlier instance, so references obtained from it are invalid
    // afterwards.
    holder.reset(new Resources(std::move(makeFactory)));
    return *holder;
}

Resources* Resources::getInstance() {
    return runState<std::unique_ptr<Resources>>().get();
}

Resources& Resources::require() {
    if (!getInstance()) {
        throw std::logic_error(std::string(MUST_INITED_ERROR_MSG));
    }
    return *getInstance();
}

// A numbered animation counts as well: "hero" is found when only "hero_0" has skeleton data.
bool Resources::haveAnim(const std::string& name) const {
    return factory_->getSkeletonData(name) || factory_->getSkeletonData(name + "_0");
}

void Resources::fileSymbols(AssetManager& assets, ByteView file) {
    const Value descriptions = decodeAmf3(file);
    if (!descriptions.isArray()) {
        throw FormatError("the file holds no list of symbols");
    }
    for (const auto& [index, description] : descriptions) {
        for (const char* field : {"className", "libraryName"}) {
            // One description is filed under both its class name and its library name. An empty
            // name is skipped, and a name already in the store keeps its first object, so the
            // order of files decides between duplicates.
            if (std::string name = description[field].textOr(); !name.empty() && !assets.getObject(name)) {
                assets.addObject(std::move(name), description);
            }
        }
    }
}

void Resources::addParticleEffects(const XmlElement& effects) {
    if (effects.name != "effects") {
        throw FormatError("the file holds no list of particle effects");
    }
    for (const XmlElement& definition : effects.children) {
        const std::string name = definition.attributes["name"].textOr();
        try {
            if (name.empty()) {
                throw FormatError("an effect has no name");
            }
            // Parsed only as a check, the result being dropped. A definition that throws never
            // reaches the store, and the loop goes on with the next one.
            ParticleDefinition::parse(definition);
            assets_.addXml(name, definition);
        } catch (const FormatError& error) {
            logE(fmt::format("Skipped the particle effect \"{}\": {}", name, error.what()));
        }
    }
}

void Resources::addFont(const std::string& name, std::string_view xml, Bytes png) {
    XmlElement description = parseXml(xml);
    // The given name replaces the one in the XML, so the font and the stored description go by the
    // same name.
    description.attributes.set("name", name);
    EmbedResources::registerBitmapFonts(description, textureOfFile(std::move(png)));
    assets_.addXml(name, std::move(description));
}

Bitmap Resources::scaleImage(const Bitmap& image, double scale) {
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(side * std::abs(scale))); };
    Bitmap result = Bitmap::filled(scaled(image.width), scaled(image.height), BLACK);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const int fromX = x * image.width / result.width;
            const int fromY = y * image.height / result.height;
            result.setPixel(x, y, image.colorAt(fromX, fromY), image.alphaAt(fromX, fromY));
        }
    }
    return result;
}

void Resources::parseAll(Callback onComplete) {
    const std::vector<std::string> names = assets_.getByteArrayNames();
    log(fmt::format("filenames length {}", names.size()));
    // With no files the callback runs before this method returns, whereas otherwise it is posted
    // after the last file.
    if (names.empty()) {
        onComplete();
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        log(fmt::format("filename[{}] = {}", index, names[index]));
        parseResource(*assets_.getByteArray(names[index]), names[index],
                      index + 1 == names.size() ? onComplete : nullptr);
    }
}

void Resources::parseResource(ByteView bytes, const std::string& name, Callback onComplete) {
    try {
        // The name alone decides whether the bytes are read as a skeleton or as a zipped pack.
        if (contains(name, "_anim")) {
            factory_->parseSkeletonBytes(bytes);
        } else {
            parsePack(bytes, name);
        }
    } catch (const FormatError& error) {
        logE(fmt::format("Cannot parse {}: {}", name, error.what()));
    }
    // Reached after a failure too, so one damaged file cannot keep parseAll from completing.
    if (onComplete) {
        scope_.post(std::move(onComplete));
    }
}

// Reads the symbols, then the atlases numbered from 0 until a picture is missing. A pack "ui"
// yields "ui_0" from atlases/ui_0.png and its .xml, then "ui_1", and a gap in the numbers ends the
// search.
void Resources::parsePack(ByteView zip, const std::string& name) {
    const ZipArchive archive(zip);
    addSymbols(archive.read("symbols"));
    for (int index = 0;; ++index) {
        const std::string atlas = fmt::format("{}_{}", name, index);
        const std::string stem = "atlases/" + atlas;
        // Tested before the .png, since a pack holding only the compressed form would otherwise
        // look like the end of the list and go unreported.
        if (archive.has(stem + ".atf")) {
            throw FormatError("compressed textures are not supported");
        }
        if (!archive.has(stem + ".png")) {
            return;
        }
        const XmlElement description = parseXml(asText(archive.read(stem + ".xml")));
        assets_.addTextureAtlas(atlas, TextureAtlas(textureOfFile(archive.read(stem + ".png")), description));
    }
}

} // namespace rollgrave::core

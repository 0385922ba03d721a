/*
 * Reads packed files straight from disk and registers their contents with the resources:
 * skeletons, symbols, atlases, particle effects and fonts. The resources are initialised first,
 * because the loaders for bundles and fonts fetch the current instance instead of being handed
 * one. Every file passes through one reader that throws with the path, so a missing file ends the
 * loading at that point, with whatever came before it already registered.
 */
#include "preview/PackedArt.h"

#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "engine/base/Json.h"
#include "engine/display/text/BitmapFont.h"
#include "packer/art/language/Arguments.h"
#include "packer/core/Files.h"
#include "toolkit/GameSwitches.h"
#include "toolkit/anim/ClipImageArmatureFactory.h"

namespace rollgrave::preview {
namespace {

std::string readPackedText(const std::string& path) {
    std::optional<std::string> text = packer::readFile(path);
    if (!text) {
        throw std::runtime_error("cannot read " + path);
    }
    // Dereferencing gives an lvalue, so without the move the whole file would be copied.
    return std::move(*text);
}

void loadFont(const packer::Statement& font, const std::string& folder) {
    const std::string path = folder + "/" + font.word(0);
    const std::optional<std::string> set = packer::Arguments(font).option("set");
    // A font with a "set" option takes its page from an atlas that is already loaded. Otherwise
    // the page is the PNG beside the font file: "fonts/title.fnt" goes with "fonts/title.png".
    const TexturePtr page = set ? core::Resources::require().getFactory().getTexture(packer::fileStem(path), *set)
                                : Texture::fromFile(readPackedFile(path.substr(0, path.rfind('.')) + ".png"));
    registerFont(std::make_shared<BitmapFont>(page, parseXml(readPackedText(path))));
}

} // namespace

void loadPackedArt(const packer::ArtLibrary& library, const std::string& folder) {
    toolkit::applyGameSwitches();
    core::Resources& resources = core::Resources::init<toolkit::ClipImageArmatureFactory>();
    resources.getAssetManager().setGenerateHitMask(false);
    resources.addParticleEffects(
        parseXml(readPackedText(folder + "/" + std::string(core::ResourcesList::PARTICLE_EFFECTS))));
    for (const packer::Bundle& bundle : library.bundles()) {
        loadBundle(bundle, folder);
    }
    // Fonts come after the bundles, since the page of a font may lie in one of their atlases.
    for (const packer::Statement& font : library.fonts()) {
        loadFont(font, folder);
    }
}

// Also called on its own for packs made later in the run, so it adds to the current resources and
// never resets them.
void loadBundle(const packer::Bundle& bundle, const std::string& folder) {
    core::Resources& resources = core::Resources::require();
    const std::string stem = folder + "/" + bundle.stem();
    // The kind of bundle decides which files are expected at its stem: a skeleton with one atlas,
    // or symbols with an atlas whose only page read is number 0.
    if (bundle.isSkeletal()) {
        resources.getFactory().parseSkeletonBytes(readPackedFile(stem + "_ske.amf"));
        resources.getFactory().parseTextureAtlasData(parseJson(readPackedText(stem + "_tex.json")),
                                                     Texture::fromFile(readPackedFile(stem + "_tex.png")));
    } else {
        resources.addSymbols(readPackedFile(stem + "_symbols"));
        resources.getAssetManager().addTextureAtlas(bundle.name, {Texture::fromFile(readPackedFile(stem + "_0.png")),
                                                                  parseXml(readPackedText(stem + "_0.xml"))});
    }
}

std::vector<std::uint8_t> readPackedFile(const std::string& path) {
    const std::string bytes = readPackedText(path);
    // Parentheses are not needed here: iterators do not convert to bytes, so the braces choose the
    // range constructor and copy byte by byte.
    return {bytes.begin(), bytes.end()};
}

} // namespace rollgrave::preview

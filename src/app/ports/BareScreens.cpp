#include "app/ports/BareScreens.h"

#include "core/Game.h"
#include "core/data/DataLoader.h"
#include "core/resources/EmbedResources.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "model/user/UserData.h"

namespace rollgrave::app {
namespace {

void finishLoading() {
    using core::EmbedResources::DIGITS;
    core::Resources& resources = core::Resources::require();
    const XmlElement* digits = resources.getAssetManager().getXml(DIGITS);
    if (const TexturePtr texture = resources.getFactory().getTexture(DIGITS, "animations"); digits && texture) {
        core::EmbedResources::registerBitmapFonts(*digits, texture);
    }
    core::Game::initSoundController();
    core::Game::getUser().onLoad();
    core::Game::onLoad();
}

} // namespace

void BareScreens::start() {
    core::DataLoader& loader = *core::Game::getPlatformSettings().dataLoader;
    scope_.listenOnce(loader, core::DataLoader::LOAD_COMPLETE, finishLoading);
    const auto fonts = core::ResourcesList::applyVersions(core::ResourcesList::preloaderList());
    core::Game::getResourceManager().load(core::ResourceLoader(fonts, {.onLoad = [&loader] { loader.start(); }}));
}

} // namespace rollgrave::app

/*
 * Loads the preloader's fonts, then runs the data loader, and on its completion makes the game's
 * start-up calls in a fixed order.
 */
#include "app/ports/BareScreens.h"

#include "core/Game.h"
#include "core/data/DataLoader.h"
#include "core/resources/EmbedResources.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/ResourcesList.h"
#include "mobile/Mobile.h"
#include "model/user/UserData.h"

namespace rollgrave::app {
namespace {

void finishLoading() {
    core::EmbedResources::registerDigitsFont();
    core::Game::initSoundController();
    core::Game::getUser().onLoad();
    mobile::Mobile::getInstance().onResourcesLoaded();
    core::Game::onLoad();
    mobile::Mobile::getInstance().onGameStart();
}

} // namespace

void BareScreens::start() {
    core::DataLoader& loader = *core::Game::getPlatformSettings().dataLoader;
    // Registered before any loading begins, so the event cannot be missed, and for one time only,
    // so a later one does not start the game again.
    scope_.listenOnce(loader, core::DataLoader::LOAD_COMPLETE, finishLoading);
    const auto fonts = core::ResourcesList::applyVersions(core::ResourcesList::preloaderList());
    // Holds the loader by reference and runs after the fonts load, so the loader must live until
    // then.
    const auto onFonts = [&loader] {
        mobile::Mobile::getInstance().onPreloaderStarted();
        loader.start();
    };
    core::Game::getResourceManager().load(core::ResourceLoader(fonts, {.onLoad = onFonts}));
}

} // namespace rollgrave::app

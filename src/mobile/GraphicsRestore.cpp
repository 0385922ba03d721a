/*
 * Covers the rebuilding of textures with the splash screen when a new graphics context appears.
 * `onLoss` gets the event first, holds it back and shows the splash; `replayContextEvent` later
 * sends it again for the other listeners, and `onTexturesRestored` uncovers the game.
 */
#include "mobile/GraphicsRestore.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/resources/Resources.h"
#include "engine/display/Display.h"
#include "mobile/GameScreens.h"
#include "mobile/Mobile.h"

#include <limits>

namespace rollgrave::mobile {
namespace {

/// Time for the splash to reach the screen before the long restore begins.
constexpr double REPLAY_DELAY = 2 * Runtime::TICK_SECONDS;

} // namespace

void GraphicsRestore::install() {
    // Makes a second call replace the listeners instead of doubling them.
    scope_.clear();
    if (core::Resources* resources = core::Resources::getInstance()) {
        scope_.listen(resources->getAssetManager(), AssetManager::TEXTURES_RESTORED, [this] { onTexturesRestored(); });
        // The first context exists by now, so a new one means that it was lost.
        const auto onContext = [this](Event& event) { onLoss(event); };
        // The highest priority, since a listener that ran earlier would start rebuilding before
        // the splash is up.
        scope_.listen(Display::current(), Display::CONTEXT_CREATED, onContext, std::numeric_limits<int>::max());
    }
}

void GraphicsRestore::onLoss(Event& event) {
    if (replaying_) {
        return;
    }
    core::log("ContextLoss");
    Mobile::getInstance().addSplashScreen(true);
    core::Game::setRestoringGraphics(true);
    event.stopImmediatePropagation();
    // Another loss during the delay starts it anew, so that the event is not replayed twice.
    replay_.clear();
    replay_.setTimeout(REPLAY_DELAY,
                       [this] { runtime().runWhenActive(replay_.guard([this] { replayContextEvent(); })); });
}

void GraphicsRestore::replayContextEvent() {
    // Lets `onLoss` pass the replayed event on instead of holding it back again.
    replaying_ = true;
    Display::current().dispatchEventWith(Display::CONTEXT_CREATED);
    replaying_ = false;
    core::log("ContextLoss Start Restore");
    GameScreens::get().setRootVisible(false);
}

void GraphicsRestore::onTexturesRestored() {
    core::log("Texture Restored");
    Mobile::getInstance().removeSplashScreen();
    core::Game::setRestoringGraphics(false);
    GameScreens::get().setRootVisible(true);
}

} // namespace rollgrave::mobile

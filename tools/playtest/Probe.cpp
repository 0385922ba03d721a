/*
 * Tells scripts and bots what the running game shows and whether it would take a touch. Nothing is
 * kept between calls: each function asks the game's current containers afresh, so an answer holds
 * only until the next step. The state summary gathers these answers into one value, which a wait
 * that times out also puts in its message.
 */
#include "playtest/Probe.h"

#include "core/Game.h"
#include "gui/framework/WindowContainer.h"
#include "gui/screens/MainContainer.h"
#include "model/user/UserData.h"
#include "playtest/bot/FieldPlay.h"

namespace rollgrave::playtest {

namespace {

gui::CommonWindow* topWindow() {
    const auto windows = gui::WindowContainer::current();
    return windows ? windows->getTopWindow() : nullptr;
}

} // namespace

std::string currentScreen() {
    if (runtime().hasExited()) {
        return "exited";
    }
    const gui::MainContainer* root = gui::MainContainer::current();
    // The preloader outranks the screens: a root that still has one counts as loading, whatever
    // else it holds.
    if (!root || root->getPreloader()) {
        return "loading";
    }
    if (root->getGameContainer()) {
        return "level";
    }
    if (root->getOfferContainer()) {
        return "offer";
    }
    // A new player has no screen until the first level has started.
    return root->getAreaContainer() ? "map" : "intro";
}

DisplayObjectPtr topWindowNode() {
    return topWindow() ? topWindow()->shared_from_this() : nullptr;
}

std::optional<std::string> topWindowName() {
    return topWindow() ? std::optional<std::string>(topWindow()->getClassName()) : std::nullopt;
}

bool isAtRest() {
    const auto windows = gui::WindowContainer::current();
    // An empty container is not enough, since a window may still wait in the queue.
    return core::Game::isLoaded() && core::Game::touchLockCount() == 0 && windows && windows->numChildren() == 0 &&
           gui::CommonWindow::queueLength() == 0;
}

bool isWindowReady() {
    return topWindow() && topWindow()->isShownAndCompleteTween() && core::Game::touchLockCount() == 0;
}

void hideTopWindow() {
    // Needs a top window; a true `isWindowReady()` just before vouches for one.
    topWindow()->hide();
}

Value describeState() {
    // While there is no user, the four values read from it are reported as 0.
    model::UserData* user = core::Game::services().user.get();
    Value state = Value::object({{"screen", currentScreen()},
                                 {"window", topWindowName()},
                                 {"level", user ? user->getLevel() : 0},
                                 {"money", user ? user->getMoney() : 0},
                                 {"energy", user ? user->getEnergy() : 0},
                                 {"ball", user ? user->getBalls().getActiveBall()->getId() : 0},
                                 {"touchLock", core::Game::touchLockCount()},
                                 {"nodes", DisplayObject::liveCount()}});
    // Without a field the key is left out rather than set to null.
    if (const auto field = currentField()) {
        state.set("field", describeField(*field));
    }
    return state;
}

} // namespace rollgrave::playtest

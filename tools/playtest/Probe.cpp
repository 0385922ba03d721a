#include "playtest/Probe.h"

#include "core/Game.h"
#include "model/user/UserData.h"

namespace rollgrave::playtest {

std::string currentScreen() {
    return runtime().hasExited() ? "exited" : "loading";
}

DisplayObjectPtr topWindowNode() {
    return nullptr;
}

std::optional<std::string> topWindowName() {
    return std::nullopt;
}

bool isAtRest() {
    return core::Game::isLoaded() && core::Game::touchLockCount() == 0 && !topWindowNode();
}

bool isWindowReady() {
    return false;
}

void hideTopWindow() {}

Value describeState() {
    const model::UserData* user = core::Game::services().user.get();
    return Value::object({{"screen", currentScreen()},
                          {"window", topWindowName()},
                          {"level", user ? user->getLevel() : 0},
                          {"money", user ? user->getMoney() : 0},
                          {"energy", user ? user->getEnergy() : 0},
                          {"touchLock", core::Game::touchLockCount()},
                          {"nodes", DisplayObject::liveCount()}});
}

} // namespace rollgrave::playtest

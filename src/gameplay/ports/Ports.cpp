/*
 * Looks up a port's provided implementation by its type at each call and throws when there is
 * none, so callers get a reference and need no null check.
 */
#include "gameplay/ports/Ports.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::gameplay {
namespace {

template <class Port>
Port& providedPort(const std::string& name) {
    if (Port* provided = port<Port>()) {
        return *provided;
    }
    throw std::logic_error("nothing provides the port " + name);
}

} // namespace

LevelHud& hud() {
    return providedPort<LevelHud>("LevelHud");
}

LevelNavigation& navigation() {
    return providedPort<LevelNavigation>("LevelNavigation");
}

LevelWindows& windows() {
    return providedPort<LevelWindows>("LevelWindows");
}

} // namespace rollgrave::gameplay

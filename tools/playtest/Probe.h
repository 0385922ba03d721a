#pragma once

#include "engine/display/DisplayObject.h"

/// What a player can see of the running game.
namespace rollgrave::playtest {

/// "loading", "intro", "map", "level", "offer", or "exited".
std::string currentScreen();
DisplayObjectPtr topWindowNode();
/// The class name of the top window.
std::optional<std::string> topWindowName();
/// No window is open or on its way, and touches are taken.
bool isAtRest();
/// The top window has finished opening, and touches are taken.
bool isWindowReady();

/// As the window's own code would, whether or not it lets the back key close it.
void hideTopWindow();

/// What the `state` command prints.
Value describeState();

/// The visible node of a dotted path of instance names, each looked for anywhere below the one before: on the phone's
/// own screens first, then in the top window, then on the whole screen. Null when there is none.
DisplayObjectPtr findNode(std::string_view path);
/// Where a touch would reach the node: its centre if possible. None while it is covered or deaf.
std::optional<Point> touchPointOf(const DisplayObject& node);

} // namespace rollgrave::playtest

#pragma once

#include "gameplay/field/GameContainer.h"
#include "playtest/Session.h"

/// Seeing and touching the play field.
namespace rollgrave::playtest {

/// Null outside a level.
std::shared_ptr<gameplay::GameContainer> currentField();
/// A field waits for a shot, and no window is in the way.
bool canAim();
/// The "field" of the state.
Value describeField(const gameplay::GameContainer& field);

/// Waits until the player can aim, then presses the field in that direction from the launcher and lets go.
/// -90 degrees is straight up.
void shoot(Session& session, double degrees);
/// Shoots and watches until the balls are home or the level is decided. Like a player, it skips a volley that drags on;
/// without `skipsTedious` it waits for the volley to end, and fails after the session's patience.
void playVolley(Session& session, double degrees, bool skipsTedious = true);

} // namespace rollgrave::playtest

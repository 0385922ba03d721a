#pragma once

#include "playtest/Script.h"

/// The groups of script commands.
namespace rollgrave::playtest {

/// Time, touches, keys and what else happens to a phone.
void addDeviceCommands(Script& script);
/// Waiting for a state, printing it and checking it.
void addCheckCommands(Script& script);
/// Starting, playing and ending levels.
void addLevelCommands(Script& script);
/// Putting a player in place without playing the way there.
void addSetupCommands(Script& script);

} // namespace rollgrave::playtest

#pragma once

#include "engine/base/Value.h"

namespace rollgrave::fuzz {

/// Starts the headless game on a design, stored as an update leaves it, and plays what a player meets in it: a new
/// player's first level, the first level of each area from the map, a boss, a purchase of each row of the shop, one
/// from the bank and a daily chest. Throws `playtest::Failure` where a player would be stuck: an error line, a crash
/// caught, a wait that never ends, a win that does not move on, or a purchase that takes and grants nothing.
void playDesign(const Value& design);

} // namespace rollgrave::fuzz

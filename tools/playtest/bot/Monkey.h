#pragma once

#include "playtest/Session.h"

namespace rollgrave::playtest {

/// Does `actions` random things that a finger or a phone can do. Every so often, and at the end, it lets go and throws
/// `Failure` unless the touch lock comes free and a player could get back to the map or to aiming.
void runMonkey(Session& session, int actions);

} // namespace rollgrave::playtest

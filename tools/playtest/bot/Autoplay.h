#pragma once

#include "playtest/Session.h"

namespace rollgrave::playtest {

/// Gets past whatever opens until the player can aim, starting the next level from the map if need be.
void reachAim(Session& session);

/// Plays on from wherever the game is until so many levels are won, and returns as the last of them is decided.
/// Throws `Failure` when one level is lost too often.
void autoplay(Session& session, int levels);
/// The same, until a bonus level is won.
void autoplayToABonusLevel(Session& session);
/// The same, until every level of the map is won, however many the content holds: the common levels of the enabled
/// areas, their bonus levels and their bosses. It starts the next level first, so the map must hold one.
void autoplayTheMap(Session& session);

} // namespace rollgrave::playtest

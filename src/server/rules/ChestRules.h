#pragma once

#include "model/tables/economy/DailyChests.h"
#include "model/tables/items/BallGroups.h"
#include "model/tables/items/Drop.h"
#include "server/state/Transaction.h"

namespace rollgrave::server {

/// A ball of the group that the player lacks, or null. The special balls come in the order that the settings give.
const model::Item* getRandomBall(const Transaction& action, const model::BallGroup* group);

/// Whether a drop's entry of the item stands for a ball that the player lacks. It is dealt as such a ball, and as
/// itself, which is worth nothing, to a player who lacks none.
bool isSkin(const model::Item& item);

/// One roll in random order, with each skin turned into a ball that the player lacks, or else into another entry.
model::ItemList getRealDrop(const Transaction& action, const model::Drop* drop);

/// Deals new prizes to the key chests and closes them.
void resetChestsForKeys(Transaction& action);

/// Gives a player who has no daily chests the first at once and the second after its waiting time. One that has them
/// keeps their times: a free chest waits for the clock, however far it was set.
void checkDailyChests(Transaction& action);

} // namespace rollgrave::server

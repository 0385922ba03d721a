#pragma once

#include "model/tables/economy/Offers.h"
#include "server/state/Transaction.h"

namespace rollgrave::server {

/// Starts the bank position offers that are due. The answer receives the keys of all offers.
void checkOffers(Transaction& action);

/// Moves the marathon on by a day at the first start after midnight UTC, and grants that day's reward.
void checkMarathon(Transaction& action);

/// Starts the levels-against-time offers that the player has grown into; each starts once in a lifetime.
void checkTimedLevels(Transaction& action);

/// Opens the offer's next level for a while, keeps the earlier ones open longer, and after the last rolls the reward.
void winTimedLevel(Transaction& action, const model::Offer& offer, int level);

} // namespace rollgrave::server

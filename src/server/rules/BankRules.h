#pragma once

#include "model/tables/items/Drop.h"
#include "server/state/Transaction.h"

namespace rollgrave::server {

/// Copies the design's bank into the player, and makes the subscription's grant for the day when one is due.
/// A day on which the game is not started gets no grant and does not count. The bank is answered by the caller, which
/// moves it from the player into the answer rather than copying it there.
void checkBank(Transaction& action);
/// `checkBank`, after listing in the player's "bank_pos" each position of the design's bank with its "tier" only.
void listPositionsAndCheckBank(Transaction& action);

/// Grants a drop that money was paid for; the client shows the answer's "payment_drop" in its purchase notice.
void dropForPayment(Transaction& action, const model::Drop* reward);

} // namespace rollgrave::server

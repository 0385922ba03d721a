#pragma once

#include "model/tables/items/Drop.h"
#include "server/state/Transaction.h"

namespace rollgrave::server {

// Every change of a count goes through here. Counts stay between 0 and the largest 32-bit integer, and the energy
// item is handed on to the energy rules. A null item or drop, which a broken design can cause, changes nothing.

/// The stored count. Energy is not kept as one.
int getItemCount(const Transaction& action, const model::Item* item);
/// The stored count, or the current energy.
int getOwnedCount(const Transaction& action, const model::Item* item);

void addItem(Transaction& action, const model::Item* item, std::int64_t count);
void removeItem(Transaction& action, const model::Item* item, std::int64_t count);
/// Puts the item's stored count, or the energy fields, into the answer.
void infoItem(Transaction& action, const model::Item* item);
/// `addItem` and `infoItem`.
void giveItem(Transaction& action, const model::Item* item, std::int64_t count);

model::ItemList roll(const model::Drop* drop);
/// Gives the entries whose count is at least 1, and sums them up in the answer's "drop".
void dropItems(Transaction& action, const model::ItemList& list);
/// Grants one roll.
void drop(Transaction& action, const model::Drop* reward);

} // namespace rollgrave::server

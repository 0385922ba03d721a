#pragma once

#include "server/state/Transaction.h"

namespace rollgrave::server {

// Energy is stored as the time at which the counter was empty ("energy"), the seconds per unit ("tmenrg"), the most
// that comes back by itself ("maxenrg") and bonus units on top ("addenrg").

int getEnergy(const Transaction& action);
/// What does not fit below the maximum becomes bonus, or is lost without `overadd`.
void addenergy(Transaction& action, int count, bool overadd = true);
/// Spends the bonus first; never goes below zero.
void delenergy(Transaction& action, int count);
void infoEnergy(Transaction& action);
/// A counter that was empty later than now, which a clock that ran ahead leaves, is empty now: it is full again after
/// the time that a counter takes to fill.
void settleEnergy(Transaction& action);

} // namespace rollgrave::server

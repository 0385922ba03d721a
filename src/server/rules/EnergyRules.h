#pragma once

#include "server/state/Transaction.h"

namespace rollgrave::server {

// Energy is stored as the time at which the counter was empty ("energy"), the seconds per unit ("tmenrg"), the most
// that comes back by itself ("maxenrg") and bonus units on top ("addenrg"). A counter that was empty later than now,
// as a clock set back finds it, keeps that time and stays empty until the clock has caught up with it. A counter that
// was never spent has no time and is full at any clock.

int getEnergy(const Transaction& action);
/// The energy of the stored player `user` at the time `now`.
int getEnergy(const Value& user, std::int64_t now);
/// What does not fit below the maximum becomes bonus, or is lost without `overadd`. All becomes bonus while the counter
/// waits for the clock, so that what was added shows at once.
void addenergy(Transaction& action, int count, bool overadd = true);
/// Spends the bonus first; never goes below zero.
void delenergy(Transaction& action, int count);
void infoEnergy(Transaction& action);

} // namespace rollgrave::server

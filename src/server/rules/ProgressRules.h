#pragma once

#include "server/state/Transaction.h"

namespace rollgrave::server {

bool isCommonLevel(int level);
/// The common level after the highest one won, or that one itself when the level table ends there.
int getUserLevel(const Transaction& action);
void setLevel(Transaction& action, int level, int result);

/// Refills the advert allowances once in 24 hours, unlocks the kinds that winning `levelWin` opens, and empties those
/// that the player has paid to be spared. The answer receives them all.
void checkAdverts(Transaction& action, int levelWin = 0);

} // namespace rollgrave::server

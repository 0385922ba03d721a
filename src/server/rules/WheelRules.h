#pragma once

#include "server/state/Transaction.h"

namespace rollgrave::server {

/// For wheels 1 and 2, the drop ids of slots 1 to 6.
Value listWheels();

/// Answers the slot won. The client hands out the extra balls itself.
void spinBallsWheel(Transaction& action);
/// Answers the slot won and grants its drop.
void spinPrizeWheel(Transaction& action);

} // namespace rollgrave::server

#pragma once

#include "server/state/Transaction.h"

namespace rollgrave::server {

/// The player's stars event. When there is none, the one after `lastCompletedId` starts and its rewards are rolled.
/// Null when the design has no events.
Value* getStarsEvent(Transaction& action, int lastCompletedId = 0);

/// Ends the chance to double the last reward, and replaces an event whose stars have passed its last step.
void checkStarsEventOnLevelStart(Transaction& action);

/// Adds the stars and pays the lowest step that they cross.
void checkStarsEventOnLevelEnd(Transaction& action, int stars);

} // namespace rollgrave::server

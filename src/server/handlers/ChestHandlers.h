#pragma once

#include "server/handlers/ActionHandler.h"

namespace rollgrave::server {

/// "ballselect": makes a ball that the player owns the active one.
struct BallSelect {
    static Value request(Transaction& action);
};

/// "ballunlock": sells a ball of a group that the player lacks.
struct BallUnlock {
    static Value request(Transaction& action);
};

/// "buydailychest": opens a daily chest, free when its time has come and else for its price.
struct BuyDailyChest {
    static Value request(Transaction& action);
};

/// "openkeychest": opens one of the key chests for a key.
struct OpenChestForKeys {
    static Value request(Transaction& action);
};

/// "resetkeychests": deals new prizes to the key chests.
struct ResetChestsForKeys {
    static Value request(Transaction& action);
};

} // namespace rollgrave::server

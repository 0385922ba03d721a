#pragma once

#include "server/handlers/ActionHandler.h"

namespace rollgrave::server {

/// "itembuy": buys a shop position "count" times.
struct ItemBuy {
    static Value request(Transaction& action);
};

/// "itembuyuse": buys a shop position "cnt" times and uses "ucnt" of its item.
struct ItemBuyAndUse {
    static Value request(Transaction& action);
};

/// "itemuse": uses "cnt" of an item.
struct ItemUse {
    static Value request(Transaction& action);
};

/// "setitem": sets a count outright, for testers only.
struct ItemSetCountCheat {
    static Value request(Transaction& action);
};

/// "getserverdrop": grants a gift that the remote server named.
struct GetServerDrop {
    static Value request(Transaction& action);
};

} // namespace rollgrave::server

#pragma once

#include "server/handlers/ActionHandler.h"

namespace rollgrave::server {

/// "mapstrt": takes the energy that a level against time costs, and renews the stars event.
struct LevelStart {
    static Value request(Transaction& action);
};

/// "mapend": records a win and grants all that it brings. Any other result changes nothing.
struct LevelEnd {
    static Value request(Transaction& action);
};

} // namespace rollgrave::server

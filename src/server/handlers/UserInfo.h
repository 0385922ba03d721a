#pragma once

#include "server/handlers/ActionHandler.h"

namespace rollgrave::server {

/// "info", sent once at every start: makes a new player, brings everything that time drives up to date, and answers
/// the whole player.
struct UserInfo {
    static Value request(Transaction& action);
};

} // namespace rollgrave::server

#pragma once

#include "server/handlers/ActionHandler.h"

namespace rollgrave::server {

/// "getdata": answers the content of a data file, or null; for the level table, its bytes (`FileLoader::loadFile`).
struct GetData {
    static Value request(Transaction& action);
};

/// "flash": keeps the client's own settings.
struct ClientData {
    static Value request(Transaction& action);
};

/// "changegrp": sets the level group, until the next start.
struct ChangeGroup {
    static Value request(Transaction& action);
};

/// "uname": what it says about the player reaches the remote server in the action log, and is not kept here.
struct UName {
    static Value request(Transaction& action) { return action.commit(); }
};

/// "server": confirms that the transport works.
struct Server {
    static Value request(Transaction&) { return Value::object({{"rs", 1}}); }
};

/// "fllogs": an analytics event, which only needs to get into the action log.
using Fllogs = Server;

} // namespace rollgrave::server

#pragma once

#include "core/ports/OptionalPort.h"
#include "engine/runtime/Promise.h"

namespace rollgrave::core {

/// What the core sends to the game server, and knows of the connection.
class ServerPort : public OptionalPort<ServerPort> {
public:
    /// The server's base address; empty before there is a transport.
    virtual std::string domain() const { return {}; }
    /// Empty until the player is known.
    virtual std::string uid() const { return {}; }
    /// Settles when the remote login has ended, well or badly.
    virtual Promise onConnect() { return Promise::resolved(); }

    virtual void online() {}
    virtual void flashLogs(std::string_view /*action*/, const Value& /*data*/) {}
    /// Sends "get_update". Fulfilled with the bytes of the answer; rejected with the reason when none came.
    virtual Promise requestUpdate(int /*group*/, Bytes /*body*/) { return Promise::rejected("there is no server"); }
};

} // namespace rollgrave::core

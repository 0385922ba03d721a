#pragma once

#include "engine/runtime/Callback.h"

#include <memory>
#include <string>

namespace rollgrave::inline engine {

/// One attempt at a WebSocket connection. Destroying it closes the connection, and no listener runs after that.
class WebSocket {
public:
    /// Each runs on a later turn of the loop. Either of the last two ends the connection.
    struct Listeners {
        Callback onOpen;
        std::function<void(const std::string& text)> onMessage; ///< Binary messages are dropped.
        Callback onClose;
        std::function<void(const std::string& reason)> onFailure;
    };

    virtual ~WebSocket() = default;

    /// Sends one text message. It is lost when the connection ends first.
    virtual void send(std::string text) = 0;
};

/// The host's way to a program that listens on the same machine. It reaches the loopback address and nothing else.
class WebSocketClient {
public:
    struct Peer {
        int port = 0;
        std::string origin;
        std::size_t longestMessage = 0; ///< Bytes; a longer one fails the connection.
    };

    virtual ~WebSocketClient() = default;

    virtual std::unique_ptr<WebSocket> connect(const Peer& peer, WebSocket::Listeners listeners) = 0;
};

} // namespace rollgrave::inline engine

#pragma once

#include "engine/runtime/WebSocketClient.h"

namespace rollgrave::host {

/// WebSocket connections through libwebsockets, each polled by the event loop for as long as it lasts.
class LwsWebSocketClient final : public WebSocketClient {
public:
    std::unique_ptr<WebSocket> connect(const Peer& peer, WebSocket::Listeners listeners) override;
};

} // namespace rollgrave::host

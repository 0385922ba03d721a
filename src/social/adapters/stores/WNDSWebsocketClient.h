#pragma once

#include "engine/runtime/Promise.h"
#include "engine/runtime/Scope.h"
#include "engine/runtime/WebSocketClient.h"
#include "social/adapters/stores/WNDSPacket.h"

#include <map>

namespace rollgrave::social {

/// The game's side of the connection to the Windows Store's helper program on the same machine. It reconnects for as
/// long as it exists; requests wait for the connection, and for their replies, without a time-out.
class WNDSWebsocketClient {
public:
    static constexpr std::size_t LONGEST_FRAME = 1 << 20;

    /// Starts connecting at once.
    explicit WNDSWebsocketClient(int port);

    /// Each is fulfilled with the members of the reply, a `WNDSPacket`; or with null on a host without WebSockets.
    Promise makePayment(const std::string& pid, const std::string& sku);
    Promise getProductInfo(const std::vector<std::string>& needSkus);
    Promise consume(const std::string& sku, const std::string& orderId);
    Promise getCurrency();

private:
    struct Request {
        std::string_view word;
        WNDSPacket packet;
        Deferred reply;
    };

    void connect();
    void onOpen();
    void onLost(const std::string& logLine);
    void onReconnectTick();

    Promise send(std::string_view word, Value otherParams);
    void sendWaiting();
    void onMessage(const std::string& frame);
    void storeCounter() const;

    int port_;
    std::int64_t transactionID_ = 0; ///< The id of the next request; it outlives the run.
    std::vector<Request> waiting_;
    std::map<std::int64_t, Deferred> sent_; ///< By id.
    std::unique_ptr<WebSocket> socket_;
    bool isOpen_ = false;
    Handle reconnectTimer_;
    bool hasReconnected_ = false;
    int reconnectTicks_ = 0;
    Scope scope_;
};

} // namespace rollgrave::social

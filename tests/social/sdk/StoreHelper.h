#pragma once

#include "engine/runtime/Scope.h"

#include <deque>

struct lws;
struct lws_context;

namespace rollgrave::test {

/// The Windows Store's helper program: a real WebSocket server on 127.0.0.1, served on each tick, for one client.
class StoreHelper {
public:
    /// Port 0 takes a free one.
    explicit StoreHelper(int port = 0);
    ~StoreHelper();

    int port() const { return port_; }
    void send(const std::string& frame);

    std::vector<std::string> frames; ///< Received, oldest first.
    std::string origin;

private:
    int serve(lws* connection, int reason, std::string_view data);

    lws_context* context_ = nullptr;
    lws* client_ = nullptr;
    int port_ = 0;
    std::deque<std::string> outgoing_;
    Scope scope_;
};

} // namespace rollgrave::test

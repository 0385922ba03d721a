#pragma once

#include "host/sandbox/server/SandboxGameServer.h"
#include "support/LoopbackServer.h"

namespace rollgrave::test {

/// The sandbox game server behind a real HTTP server. Reach it with a `CurlHttpClient`.
class LoopbackGameServer {
public:
    explicit LoopbackGameServer(host::SandboxGameServer::Options options)
        : sandbox(std::move(options)), http(std::bind_front(&host::SandboxGameServer::handle, &sandbox)) {}

    const std::string& url() const { return http.url(); }

    /// What was asked so far of one action or script.
    std::vector<host::ServerCall> calls(std::string_view name) const {
        std::vector<host::ServerCall> found;
        for (const HttpRequest& request : http.requests()) {
            if (host::ServerCall call = host::ServerCall::of(request); call.name() == name) {
                found.push_back(std::move(call));
            }
        }
        return found;
    }

    host::SandboxGameServer sandbox; ///< Change it only while no request is in flight.
    LoopbackServer http;
};

} // namespace rollgrave::test

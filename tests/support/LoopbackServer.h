#pragma once

#include "host/net/InProcessHttpClient.h"

namespace rollgrave::test {

/// A real HTTP server on a free port of 127.0.0.1, which answers with a handler and remembers what it was asked.
/// The handler runs on the server's threads, one call at a time, so it must leave the runtime alone.
class LoopbackServer {
public:
    /// A response with the status 0 is never sent: the server stays silent. A redirect's body is its target.
    explicit LoopbackServer(host::HttpHandler handler);
    ~LoopbackServer();

    /// The base address, ending in "/".
    const std::string& url() const;
    void setHandler(host::HttpHandler handler);
    /// From now on each answer's body goes out one byte at a time, a byte every `secondsPerByte`; 0 sends it at once.
    void setPace(double secondsPerByte);
    /// Oldest first, with the addresses as they were on the wire.
    std::vector<HttpRequest> requests() const;

private:
    struct Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace rollgrave::test

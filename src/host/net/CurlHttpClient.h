#pragma once

#include "engine/runtime/HttpClient.h"

#include <vector>

namespace rollgrave::host {

/// The real network, through libcurl, polled by the loop. It speaks http and https only, also after a redirect, and
/// verifies certificates. Idle time-outs and deadlines go by the real clock.
class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        /// Seconds. No request gives up sooner, whatever idle time-out or deadline it asks for: for a host whose clock
        /// stands still while a request is in flight, where only the real clock could end it, however slow the machine.
        double leastWait = 0;
    };

    /// Throws `std::runtime_error` when the library does not start.
    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Handle send(HttpRequest request, Completion completion) override;
    void poll() override;
    bool isBusy() const override { return !transfers_.empty(); }

private:
    class Transfer;

    Options options_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace rollgrave::host

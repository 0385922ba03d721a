#pragma once

#include "engine/runtime/HttpClient.h"

#include <vector>

namespace rollgrave::host {

/// The real network, through libcurl, polled by the loop. It speaks http and https only, also after a redirect, and
/// verifies certificates. Idle time-outs and deadlines go by the real clock.
class CurlHttpClient final : public HttpClient {
public:
    /// Throws `std::runtime_error` when the library does not start.
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Handle send(HttpRequest request, Completion completion) override;
    void poll() override;
    bool isBusy() const override { return !transfers_.empty(); }

private:
    class Transfer;

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace rollgrave::host

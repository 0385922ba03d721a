#pragma once

#include "engine/base/Bytes.h"
#include "engine/runtime/Handle.h"

#include <cstddef>
#include <functional>
#include <string>

namespace rollgrave::inline engine {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url; ///< http or https; sent exactly as given.
    Method method = Method::Get;
    std::string contentType;
    Bytes body;
    std::vector<std::pair<std::string, std::string>> headers;
    double idleTimeout = 30; ///< Seconds without a byte, after which the request fails.
    /// Seconds for the whole request, however steadily its bytes come; after them it fails as a silent one does.
    double deadline = 120;
    /// Bytes of the answer's body beyond which the request fails as one that got no answer.
    std::size_t largestBody = 64 << 20;
    /// Hears the body arrive over a real network; `total` is 0 while unknown.
    std::function<void(std::int64_t loaded, std::int64_t total)> onProgress;
};

struct HttpResponse {
    int status = 0; ///< 0 when no answer came.
    Bytes body;
    std::string error; ///< Why no answer came. Never holds the address, which may carry secrets.

    bool ok() const { return status >= 200 && status < 300; }
};

/// The host's network. Any number of requests may be in flight.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// `completion` runs once, on a later turn of the loop, unless the handle is cancelled or the run ends first.
    virtual Handle send(HttpRequest request, Completion completion) = 0;
    /// Called on every turn of the loop; never blocks.
    virtual void poll() {}
    /// Whether a request is waiting for the real network. A virtual clock stands still meanwhile.
    virtual bool isBusy() const { return false; }
};

} // namespace rollgrave::inline engine

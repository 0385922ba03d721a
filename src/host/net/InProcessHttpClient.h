#pragma once

#include "engine/runtime/HttpClient.h"

namespace rollgrave::host {

/// A web server as a function.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

/// A network that is one function: it gets every request at once, and its response arrives on the next turn.
class InProcessHttpClient : public HttpClient {
public:
    explicit InProcessHttpClient(HttpHandler handler) : handler_(std::move(handler)) {}

    Handle send(HttpRequest request, Completion completion) override;

private:
    HttpHandler handler_;
};

} // namespace rollgrave::host

#pragma once

#include "host/net/InProcessHttpClient.h"

namespace rollgrave::host {

/// A phone without a connection: every request fails on the next turn.
class OfflineHttpClient final : public InProcessHttpClient {
public:
    OfflineHttpClient()
        : InProcessHttpClient([](const HttpRequest&) { return HttpResponse{.error = "the device is offline"}; }) {}
};

} // namespace rollgrave::host

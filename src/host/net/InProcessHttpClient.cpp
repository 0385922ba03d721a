#include "host/net/InProcessHttpClient.h"

#include "host/net/HttpCall.h"

namespace rollgrave::host {

Handle InProcessHttpClient::send(HttpRequest request, Completion completion) {
    const auto call = std::make_shared<HttpCall>(std::move(completion));
    call->complete(handler_(request));
    return Handle(call);
}

} // namespace rollgrave::host

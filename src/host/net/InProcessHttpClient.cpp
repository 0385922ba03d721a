/*
 * Answers inside `send` and leaves only the completion to a later turn.
 */
#include "host/net/InProcessHttpClient.h"

#include "host/net/HttpCall.h"

namespace rollgrave::host {

Handle InProcessHttpClient::send(HttpRequest request, Completion completion) {
    const auto call = std::make_shared<HttpCall>(std::move(completion));
    HttpResponse response = handler_(request);
    // The handler only reads `request`, so its limit still holds here. A body of exactly
    // `largestBody` bytes passes.
    call->complete(response.body.size() > request.largestBody ? HttpResponse{.error = "the answer is too large"}
                                                              : std::move(response));
    return Handle(call);
}

} // namespace rollgrave::host

#include "social/adapters/web/kit/Requester.h"

#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace rollgrave::social {

void Requester::send(HttpRequest request, TextCallback onAnswer, ErrorCallback onFailure) {
    const auto onEnd = [onAnswer = std::move(onAnswer),
                        onFailure = std::move(onFailure)](const HttpResponse& response) {
        if (response.ok()) {
            onAnswer(std::string(asText(response.body)));
        } else {
            onFailure(SocialError::NetworkingError(
                response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status)));
        }
    };
    auto* network = port<HttpClient>();
    if (!isWebAddress(request.url)) {
        scope_.post([onEnd] { onEnd({.error = "the address is not http or https"}); });
    } else if (!network) {
        scope_.post([onEnd] { onEnd({.error = "the device has no network"}); });
    } else {
        scope_.own(network->send(std::move(request), onEnd));
    }
}

Value jsonIn(std::string_view answer) {
    return tryParseJson(answer).value_or(nullptr);
}

} // namespace rollgrave::social

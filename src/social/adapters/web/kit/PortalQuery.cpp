#include "social/adapters/web/kit/PortalQuery.h"

#include "engine/base/Encoding.h"
#include "engine/base/Json.h"

namespace rollgrave::social {

void queryPortal(IServiceProvider& provider, Query query, const SocialActionWrapper& wrapper, AnswerHandler handler) {
    static constexpr std::string_view UNUSABLE_ANSWER = "SN error";
    if (!isWebAddress(provider.domain())) {
        wrapper.onError(SocialError::NetworkingError("the portal's address is not http or https"));
        return;
    }
    const auto onAnswer = [wrapper, handler = std::move(handler)](const Value& text) {
        if (const std::optional<Value> answer = tryParseJson(text.toText())) {
            handler.handle(wrapper, *answer, UNUSABLE_ANSWER);
        } else {
            wrapper.onError(SocialError(UNUSABLE_ANSWER, "the answer is no JSON"));
        }
    };
    provider.request(std::make_shared<Query>(std::move(query)), onAnswer,
                     [wrapper](const SocialError& error, const QueryWrapper&) { wrapper.onError(error); });
}

} // namespace rollgrave::social

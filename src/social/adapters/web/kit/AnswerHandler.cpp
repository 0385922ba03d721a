#include "social/adapters/web/kit/AnswerHandler.h"

namespace rollgrave::social {

void requireOfAnswer(bool condition) {
    if (!condition) {
        throw MalformedAnswer();
    }
}

AnswerHandler::AnswerHandler() : AnswerHandler([](const Value& answer) { return answer; }) {}

AnswerHandler AnswerHandler::asFlag() {
    return [](const Value& answer) { return answer.truthy(); };
}

AnswerHandler AnswerHandler::ignoring() {
    return [](const Value&) {};
}

void AnswerHandler::handle(const SocialActionWrapper& wrapper, const Value& answer, std::string_view errorType) const {
    try {
        function_(wrapper, answer);
    } catch (const MalformedAnswer&) {
        wrapper.onError(SocialError(errorType, answer));
    }
}

} // namespace rollgrave::social

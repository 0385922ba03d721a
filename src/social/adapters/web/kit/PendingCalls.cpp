#include "social/adapters/web/kit/PendingCalls.h"

#include "social/Log.h"

namespace rollgrave::social {

int PendingCalls::add(SocialActionWrapper wrapper, AnswerHandler handler) {
    waiting_.emplace(std::to_string(nextNumber_), Call{std::move(wrapper), std::move(handler)});
    return nextNumber_++;
}

void PendingCalls::answer(const Value& number, const Value& answer) {
    const auto entry = waiting_.extract(number.toText());
    if (!entry) {
        return;
    }
    if (rule_ == AnswerRule::NotNull && !answer.truthy()) {
        Log::write("Empty answer to call", entry.key(), answer.toText());
    }
    const auto& [wrapper, handler] = entry.mapped();
    if (accepts(answer)) {
        handler.handle(wrapper, rule_ == AnswerRule::Response ? answer["response"] : answer);
    } else {
        wrapper.onError(
            SocialError::SocialNetworkError(answer.isNone() && rule_ != AnswerRule::Truthy ? Value::object() : answer));
    }
}

bool PendingCalls::accepts(const Value& answer) const {
    switch (rule_) {
    case AnswerRule::Any: return true;
    case AnswerRule::NotNull: return !answer.isNull();
    case AnswerRule::Present: return !answer.isNone();
    case AnswerRule::Truthy: return answer.truthy();
    case AnswerRule::Response: return !answer["response"].isNone();
    }
    return false;
}

} // namespace rollgrave::social

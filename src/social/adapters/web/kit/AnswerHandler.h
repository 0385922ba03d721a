#pragma once

#include "social/adapter/SocialActionWrapper.h"

namespace rollgrave::social {

/// Thrown while a portal's answer is read, when it is not what was asked for. The command then fails.
class MalformedAnswer : public std::runtime_error {
public:
    MalformedAnswer() : std::runtime_error("the portal's answer cannot be used") {}
};

/// Throws `MalformedAnswer` unless the condition holds.
void requireOfAnswer(bool condition);

/// What a command makes of a portal's answer.
class AnswerHandler {
public:
    /// Completes the command with the answer as it came.
    AnswerHandler();

    /// From a function of the answer, whose result completes the command. One without a result sees to the command
    /// itself.
    template <std::invocable<const Value&> Function>
    AnswerHandler(Function function) {
        function_ = [function = std::move(function)](const SocialActionWrapper& wrapper, const Value& answer) {
            if constexpr (std::is_void_v<decltype(function(answer))>) {
                function(answer);
            } else {
                wrapper.onComplete(function(answer));
            }
        };
    }

    /// Completes the command with the answer's truth value.
    static AnswerHandler asFlag();
    /// For a call whose outcome arrives by another road.
    static AnswerHandler ignoring();

    /// Lets `MalformedAnswer` through, for a handler that calls another.
    void operator()(const SocialActionWrapper& wrapper, const Value& answer) const { function_(wrapper, answer); }
    /// A malformed answer fails the command with an error of that type, which carries the answer.
    void handle(const SocialActionWrapper& wrapper, const Value& answer,
                std::string_view errorType = SocialError::SOCIAL_NETWORK_ERROR) const;

private:
    std::function<void(const SocialActionWrapper&, const Value&)> function_;
};

} // namespace rollgrave::social

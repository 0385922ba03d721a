#pragma once

#include "social/adapters/web/kit/AnswerHandler.h"

#include <map>

namespace rollgrave::social {

/// Which answers to a numbered call reach its handler. The others fail the command.
enum class AnswerRule {
    Any,      ///< All, even a missing one.
    NotNull,  ///< All but an explicit null.
    Present,  ///< All but null and a missing one.
    Truthy,   ///< Those that count as true.
    Response, ///< Those with a "response", which is what the handler gets.
};

/// The calls that wait for their answers, numbered from 0. A number is answered once and never given out again.
class PendingCalls {
public:
    explicit PendingCalls(AnswerRule rule) : rule_(rule) {}

    /// Gives the call's number.
    int add(SocialActionWrapper wrapper, AnswerHandler handler);
    /// `number` may be a text. One that is not waiting is ignored.
    void answer(const Value& number, const Value& answer);

private:
    struct Call {
        SocialActionWrapper wrapper;
        AnswerHandler handler;
    };

    bool accepts(const Value& answer) const;

    AnswerRule rule_;
    int nextNumber_ = 0;
    std::map<std::string, Call> waiting_;
};

} // namespace rollgrave::social

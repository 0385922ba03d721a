#pragma once

#include "social/SocialError.h"
#include "social/transport/Query.h"

#include <functional>

namespace rollgrave::social {

class QueryWrapper;

/// Takes bytes or text from a remote server, by the action's format, and an object from the on-device one.
using AnswerCallback = std::function<void(const Value& answer)>;
using QueryErrorCallback = std::function<void(const SocialError& error, const QueryWrapper& query)>;

/// A query in the hands of a transport, with its callbacks.
class QueryWrapper {
public:
    /// Either callback may be empty.
    QueryWrapper(QueryPtr query, AnswerCallback onComplete, QueryErrorCallback onError);

    const QueryPtr& getQuery() const { return query_; }
    Action& action() const { return query_->action; }
    Value& getArgs() const { return query_->args.getArgs; }
    const Value& postArgs() const { return query_->args.postArgs; }
    /// What follows the "?" of the address.
    std::string getArgsSort() const;

    /// The sends that are left.
    int attempts() const { return attempts_; }
    void useAttempt() { --attempts_; }

    /// Whether the sender wants the answer.
    bool isAwaited() const { return onComplete_ != nullptr; }
    bool isCompleted() const { return completed_; }
    void onComplete(const Value& answer);
    void onError(const SocialError& error);

private:
    QueryPtr query_;
    AnswerCallback onComplete_;
    QueryErrorCallback onError_;
    int attempts_;
    bool completed_ = false;
};

} // namespace rollgrave::social

/*
 * Carries a query through its sends and hands the outcome to whichever callback is set.
 */
#include "social/transport/QueryWrapper.h"

#include "social/Utils.h"

namespace rollgrave::social {

QueryWrapper::QueryWrapper(QueryPtr query, AnswerCallback onComplete, QueryErrorCallback onError)
    : query_(std::move(query)), onComplete_(std::move(onComplete)), onError_(std::move(onError)),
      attempts_(std::max(1, query_->action.attempts)) {}

std::string QueryWrapper::getArgsSort() const {
    return Utils::sortedQueryText(getArgs());
}

void QueryWrapper::onComplete(const Value& answer) {
    // Set before the callback runs, so that the callback already sees isCompleted() as true.
    completed_ = true;
    if (onComplete_) {
        onComplete_(answer);
    }
}

void QueryWrapper::onError(const SocialError& error) {
    completed_ = true;
    if (onError_) {
        onError_(error, *this);
    }
}

} // namespace rollgrave::social

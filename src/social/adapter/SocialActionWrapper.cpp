/*
 * Carries a command's outcome back to its sender, through the callback wrapper of the social
 * options if one is set, else directly. The options are read at each delivery, not when the
 * command is wrapped.
 */
#include "social/adapter/SocialActionWrapper.h"

#include "social/Log.h"
#include "social/Social.h"

namespace rollgrave::social {

namespace {

void handToSender(Callback delivery) {
    if (const CallbackWrapper& wrapper = Social::getOptions().callbackWrapper) {
        wrapper(std::move(delivery));
    } else {
        delivery();
    }
}

} // namespace

SocialActionWrapper::SocialActionWrapper(SocialActionPtr action, ResultCallback onComplete, ErrorCallback onError)
    : action_(std::move(action)), onComplete_(std::move(onComplete)), onError_(std::move(onError)) {
    // Guarantees that `onError_` is callable, which is why `onError` calls it unchecked while
    // `onComplete` has to test its callback.
    if (!onError_) {
        onError_ = [](const SocialError& error) { Log::write(error.toString()); };
    }
}

void SocialActionWrapper::onComplete(SocialResult result) const {
    if (onComplete_) {
        // The result is bound by value, so the wrapper may run the delivery after this call has
        // returned.
        handToSender(std::bind_front(onComplete_, std::move(result)));
    }
}

void SocialActionWrapper::onError(SocialError error) const {
    handToSender(std::bind_front(onError_, std::move(error)));
}

ResultCallback SocialActionWrapper::completion() const {
    // Captures a copy of the whole wrapper, so the callback outlives this object and keeps the
    // command alive.
    return [*this](const SocialResult& result) { onComplete(result); };
}

ErrorCallback SocialActionWrapper::failure() const {
    return [*this](const SocialError& error) { onError(error); };
}

} // namespace rollgrave::social

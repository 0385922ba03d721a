#pragma once

#include "social/adapter/SocialAction.h"
#include "social/adapter/SocialResult.h"

namespace rollgrave::social {

/// A command under way, with the way back to its sender. Copy it into whatever answers later.
class SocialActionWrapper {
public:
    /// Without `onComplete` the result is dropped; without `onError` the error is logged.
    explicit SocialActionWrapper(SocialActionPtr action, ResultCallback onComplete = {}, ErrorCallback onError = {});

    /// `wrapper.action<Payment>().pid`. Throws `std::bad_cast` for a command of another class.
    template <class Command = SocialAction>
    Command& action() const {
        return dynamic_cast<Command&>(*action_);
    }
    const SocialActionPtr& sharedAction() const { return action_; }

    /// Each call reaches the sender, when the callback wrapper of the social options lets it.
    void onComplete(SocialResult result = {}) const;
    void onError(SocialError error) const;

    /// The same as callbacks, for passing on the outcome of another command.
    ResultCallback completion() const;
    ErrorCallback failure() const;

private:
    SocialActionPtr action_;
    ResultCallback onComplete_;
    ErrorCallback onError_;
};

/// One entry of an adapter's dispatch list: a command class, its subclasses included, and what serves it.
struct SocialActionHandler {
    using Function = std::function<void(const SocialActionWrapper&)>;

    template <std::derived_from<SocialAction> Command>
    static SocialActionHandler of(Function handler) {
        return {[](const SocialAction& action) { return dynamic_cast<const Command*>(&action) != nullptr; },
                std::move(handler)};
    }

    bool (*accepts)(const SocialAction&);
    Function handler;
};

} // namespace rollgrave::social

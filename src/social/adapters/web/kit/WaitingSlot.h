#pragma once

#include "social/adapter/SocialActionWrapper.h"

namespace rollgrave::social {

/// The one command that waits for a dialog of the page. A newer one displaces it, and it is then never answered.
class WaitingSlot {
public:
    enum class Answers {
        Once,
        Repeatedly, ///< The command stays, and hears every report of the page until it is displaced.
    };

    explicit WaitingSlot(Answers answers = Answers::Once) : answers_(answers) {}

    void hold(const SocialActionWrapper& wrapper) { waiting_ = wrapper; }
    /// The command that is to be answered now, if any.
    std::optional<SocialActionWrapper> take() {
        return answers_ == Answers::Once ? std::exchange(waiting_, std::nullopt) : waiting_;
    }

    /// These two do nothing while no command waits.
    void complete(SocialResult result) {
        if (const auto wrapper = take()) {
            wrapper->onComplete(std::move(result));
        }
    }
    void fail(SocialError error) {
        if (const auto wrapper = take()) {
            wrapper->onError(std::move(error));
        }
    }

private:
    Answers answers_;
    std::optional<SocialActionWrapper> waiting_;
};

} // namespace rollgrave::social

/*
 * Declares a portal adapter that keeps its own player profile, has a slot for a waiting payment
 * and overrides how profiles are completed.
 */
#pragma once

#include "social/adapters/web/parameters/ParameterAdapter.h"

namespace rollgrave::social {

/// Rambler, whose community is on VK.
class RBAdapter final : public ParameterAdapter {
public:
    RBAdapter(EventDispatcher& root, Value startParameters);

    Value wallParams() const override { return splitPairs(parameter("wp"), "_"); }

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    Profile player() const override { return player_; }
    void payment(const SocialActionWrapper& wrapper);

    // The base constructor runs before this initialiser, so profileInParameters() works on a
    // finished base.
    Profile player_ = profileInParameters();
    WaitingSlot payment_;
};

} // namespace rollgrave::social

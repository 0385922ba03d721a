#pragma once

#include "social/adapters/web/kit/PortalAdapter.h"

namespace rollgrave::social {

/// The base for the portals without a social API: the player and the ids of their friends are start-up parameters, and
/// there are no other users, no invitations and no posts.
class ParameterAdapter : public PortalAdapter {
protected:
    using PortalAdapter::PortalAdapter;

    virtual Profile player() const { return profileInParameters(); }
    virtual Profile friendOf(std::string id) const { return Profile({.uid = std::move(id)}); }

    void userInfo(const SocialActionWrapper& wrapper) override { wrapper.onComplete(userProfile_ = player()); }
    void users(const SocialActionWrapper& wrapper) override { wrapper.onComplete(std::vector<Profile>()); }
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override { friendsInfo(wrapper); }
    void invite(const SocialActionWrapper& wrapper) override { wrapper.onComplete(Value::array()); }
    void wallPost(const SocialActionWrapper&) override {}

    /// For a portal that has no pages for its users, and names their language among the start-up parameters.
    void completePagelessPlayer(Profile::Fields& fields, Value currency = {}) const;
    /// For a page that never reports the outcome of a payment. The command answers that nothing is bought yet, so that
    /// the bank does not wait; the goods come with the player's data.
    static void openUnreportedPayment(const SocialActionWrapper& wrapper, std::initializer_list<Value> arguments);
};

} // namespace rollgrave::social

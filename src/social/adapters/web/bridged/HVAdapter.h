/*
 * Declares a portal adapter that overrides the profile, friends, wall and invitation commands
 * itself, rather than taking them from RelayAdapter.
 */
#pragma once

#include "social/adapters/web/kit/PortalAdapter.h"

namespace rollgrave::social {

/// Hyves, through the page's script.
class HVAdapter final : public PortalAdapter {
public:
    HVAdapter(EventDispatcher& root, Value startParameters);

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    // This method and socialRequest override nothing, so a virtual call through the base cannot
    // reach them; like the extra commands of the sibling adapters, they need a registered handler.
    void payment(const SocialActionWrapper& wrapper);
    void socialRequest(const SocialActionWrapper& wrapper);

    /// The command answers whether the dialog succeeded.
    void showDialog(Value dialog, const SocialActionWrapper& wrapper);
};

} // namespace rollgrave::social

#pragma once

#include "social/adapters/web/kit/PortalAdapter.h"

namespace rollgrave::social {

/// The base for the portals whose page has a method for each command, named after it.
class RelayAdapter : public PortalAdapter {
protected:
    using PortalAdapter::PortalAdapter;

    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    // Further commands, for those who register them.
    void payment(const SocialActionWrapper& wrapper);
    void socialRequest(const SocialActionWrapper& wrapper);
    void ybNGWordFilter(const SocialActionWrapper& wrapper);
};

} // namespace rollgrave::social

#pragma once

#include "social/adapters/web/kit/PortalAdapter.h"
#include "social/adapters/web/sdk/YahooBackend.h"

namespace rollgrave::social {

/// The Yahoo games portal. `UserInfo` logs in to its backend; the commands that need the backend fail until then.
class YHAdapter final : public PortalAdapter {
public:
    YHAdapter(EventDispatcher& root, Value startParameters);

    /// Who sent the latest invitation that waited at the login.
    std::string flashVarsReferrer() const override { return referrer_; }
    bool isBlockedUser(const std::string& fid) const override { return client_ && client_->isBlocked(fid); }
    std::string userToken() const { return parameter("token"); }

private:
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void socialRequest(const SocialActionWrapper& wrapper);
    void payment(const SocialActionWrapper& wrapper);

    void onAuthenticated(const SocialActionWrapper& wrapper, std::shared_ptr<YahooBackend::Client> client);
    void getAppRequests(const Callback& done);
    /// Without a client, fails the command and gives false.
    bool hasClientFor(const SocialActionWrapper& wrapper) const;

    std::shared_ptr<YahooBackend::Client> client_;
    std::string referrer_;
    WaitingSlot invitation_{WaitingSlot::Answers::Repeatedly};
    WaitingSlot payment_{WaitingSlot::Answers::Repeatedly};
};

} // namespace rollgrave::social

#pragma once

#include "social/adapters/web/kit/PortalAdapter.h"

namespace rollgrave::social {

/// My World. A dialog is opened by an API call, which may fail the command, and reports through a page callback.
class MMAdapter final : public PortalAdapter {
public:
    MMAdapter(EventDispatcher& root, Value startParameters);

    std::string locale() const override { return "ru"; }

private:
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void checkCommunityMember(const SocialActionWrapper& wrapper) override;
    void payment(const SocialActionWrapper& wrapper);
    void socialFriendsRequest(const SocialActionWrapper& wrapper);

    void showDialog(std::string_view method, Value parameters, const SocialActionWrapper& wrapper, WaitingSlot& slot);

    int friendsCount_ = 0; ///< Known once the player's profile has been asked for.
    WaitingSlot payment_{WaitingSlot::Answers::Repeatedly};
    WaitingSlot invitation_;
    WaitingSlot post_;
    WaitingSlot request_;
};

} // namespace rollgrave::social

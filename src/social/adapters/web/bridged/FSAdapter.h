/*
 * Declares the Fotostrana adapter, whose commands are answered by an API reply or wait in a slot
 * for a page event.
 */
#pragma once

#include "social/adapters/web/kit/FriendsPager.h"
#include "social/adapters/web/kit/PortalAdapter.h"

namespace rollgrave::social {

/// Fotostrana, through the page's script.
class FSAdapter final : public PortalAdapter {
public:
    FSAdapter(EventDispatcher& root, Value startParameters);

    // The qualified call goes straight to AbstractAdapter, past any override in PortalAdapter.
    bool appUser() const override { return AbstractAdapter::appUser(); }

private:
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void checkCommunityMember(const SocialActionWrapper& wrapper) override;
    void payment(const SocialActionWrapper& wrapper);
    void socialRequest(const SocialActionWrapper& wrapper);

    void getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper, AnswerHandler handler);

    // The callback captures this adapter, so the pager must not outlive it.
    FriendsPager friends_{[this](const auto& wrapper, const auto& ids, bool hasNextPage) {
        getProfiles(ids, wrapper, asPage(hasNextPage));
    }};
    // Copies the pager with its callback, so friends_ has to be declared first. A second object
    // keeps the two friend lists apart.
    FriendsPager appFriends_ = friends_;
    WaitingSlot payment_;
    WaitingSlot request_;
    WaitingSlot membership_;
};

} // namespace rollgrave::social

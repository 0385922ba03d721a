#pragma once

#include "social/adapters/web/kit/FriendsPager.h"
#include "social/adapters/web/kit/PortalAdapter.h"
#include "social/transport/AbstractServiceProvider.h"

namespace rollgrave::social {

/// The Kongregate API wants no fixed arguments.
using KGServiceProvider = AbstractServiceProvider;

/// Kongregate, whose API is behind the proxy that the page names. The ids of the friends come with the player's
/// profile.
class KGAdapter final : public PortalAdapter {
public:
    KGAdapter(EventDispatcher& root, Value startParameters);

private:
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override { friends_.answer(wrapper); }
    void appFriendsInfo(const SocialActionWrapper& wrapper) override { friends_.answer(wrapper); }
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void payment(const SocialActionWrapper& wrapper) { openPurchase("payment", wrapper, payment_); }

    void query(Value arguments, const SocialActionWrapper& wrapper, AnswerHandler handler);
    void getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper, AnswerHandler handler);

    KGServiceProvider provider_;
    FriendsPager friends_{[this](const auto& wrapper, const auto& ids, bool hasNextPage) {
        getProfiles(ids, wrapper, asPage(hasNextPage, "users"));
    }};
    WaitingSlot payment_;
};

} // namespace rollgrave::social

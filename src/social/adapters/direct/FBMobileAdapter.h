#pragma once

#include "social/adapters/sdk/FacebookSdkAdapter.h"

namespace rollgrave::social {

/// Facebook with two accounts: the guest's while logged out, and the Facebook user's own while logged in.
class FBMobileAdapter final : public FacebookSdkAdapter {
public:
    FBMobileAdapter(EventDispatcher& root, Value startParameters)
        : FacebookSdkAdapter(root, std::move(startParameters),
                             {.name = Networks::MOBILE_FB,
                              .manners = {.marksNativeOpened = false},
                              .account = {.linking = GuestAccount::Linking::InsteadOfGuest,
                                          .linkMayOmitUid = true,
                                          .storesWholeAnswer = true,
                                          .sendsTestUid = false},
                              .sdkLogPrefix = ""},
                             {.asksFieldsOfInvitable = false}) {}

private:
    void onLoggedIn() override { userProfile_.reset(); }
    void onLoggedOut() override { forgetPlayer(); }
    void keepProfile(Profile profile) override { keepProfileAsAccount(std::move(profile)); }
    void invite(const SocialActionWrapper& wrapper) override { inviteByAppRequest(wrapper); }
    void viralGraph(const SocialActionWrapper& wrapper) override { postToFeed(wrapper); }
    void relogin(const SocialActionWrapper& wrapper) override { AbstractAdapter::relogin(wrapper); }
};

} // namespace rollgrave::social

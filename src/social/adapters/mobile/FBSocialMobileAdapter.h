#pragma once

#include "social/adapters/sdk/FacebookSdkAdapter.h"

namespace rollgrave::social {

/// The connector to Facebook. Its guest identity shares the plain file "user.amf" with the device account.
class FBSocialMobileAdapter final : public FacebookSdkAdapter {
public:
    static constexpr std::string_view NAME = FACEBOOK_NAME;

    /// On, profiles take their photo from the Graph API's large picture.
    static bool& NEED_LARGE_PROFILE_PICTURE();
    /// Starts the SDK, whether or not a connector follows. Every connector of the run waits for the outcome.
    static void initFBSDK(const Value& startParameters);

    FBSocialMobileAdapter(EventDispatcher& root, Value startParameters);

private:
    void initSdk(const Reply& reply) override;
    void onLoggedIn() override { userProfile_.reset(); }
    void onLoggedOut() override { forgetPlayer(); }
    Promise loadIdentity() override;
    Profile profileOf(const Value& record) const override;
    void keepProfile(Profile profile) override { keepProfileAsAccount(std::move(profile)); }
    void invite(const SocialActionWrapper& wrapper) override { inviteByAppRequest(wrapper); }
    void relogin(const SocialActionWrapper& wrapper) override { AbstractAdapter::relogin(wrapper); }
};

} // namespace rollgrave::social

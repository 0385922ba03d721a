#pragma once

#include "social/adapters/sdk/VKSdkAdapter.h"

namespace rollgrave::social {

/// The connector to VK. It has no account of its own on the game server.
class VKSocialMobileAdapter final : public VKSdkAdapter {
public:
    static constexpr std::string_view NAME = VK_NAME;

    VKSocialMobileAdapter(EventDispatcher& root, Value startParameters);

    std::string serverUid() const override { return AbstractAdapter::serverUid(); }
    std::string serverAuthKey() const override { return AbstractAdapter::serverAuthKey(); }

private:
    std::string describeFailedLogin(const Value& answer) const override {
        return "error login : " + VKSdkAdapter::describeFailedLogin(answer);
    }
    void onLoginRepeated() override {}
    void onLoggedOut() override { userProfile_.reset(); }
    bool canLoadIdentity() const override { return false; }
    /// Opens VK's login when the player is not logged in.
    void answerProfile(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void socialRequest(const SocialActionWrapper& wrapper) override;
    void relogin(const SocialActionWrapper& wrapper) override { AbstractAdapter::relogin(wrapper); }
};

} // namespace rollgrave::social

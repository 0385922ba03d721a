#pragma once

#include "social/adapters/direct/MobileAdapter.h"
#include "social/adapters/sdk/VKSdkAdapter.h"

namespace rollgrave::social {

/// VK with a guest account that is linked once. The player may also switch to an Odnoklassniki or My World account and
/// back; their own identity waits in a record meanwhile.
class VKMobileAdapter final : public VKSdkAdapter {
public:
    static constexpr std::string_view DEFAULT_RECORD = "userDef.amf";

    VKMobileAdapter(EventDispatcher& root, Value startParameters, MobileAdapter chooser);

    std::string uid() const override { return userProfile_ ? userProfile_->uid() : parameter("uid"); }
    std::string innerSN() const override { return std::string(Networks::VKONTAKTE); }
    std::optional<std::string> isLocalConnected() const override { return linkedNetwork_; }
    void changeAdapter(const std::string& sn, Callback onComplete) override;

    /// Switches to the account of "uid" and "akey" on the network `sn`. Fulfilled when that is done; rejected, with
    /// nothing changed, when either member is missing.
    Promise saveDefaultUidAndAuthKey(const Value& linkedAccount, const std::string& sn);
    /// Switches back, if there is anything to switch back to.
    Promise loadDefaultUidAndAuthKey();

private:
    void initSdk(const Reply& reply) override;
    void onTokenExpired() override { core::logW("Token Expired"); }
    Promise loadIdentity() override;
    void readLinkFlags(const Value& defaultRecord);
    void answerProfile(const SocialActionWrapper& wrapper) override;
    Profile profileOf(const Value& record) const override;
    void fictLogin(const SocialActionWrapper& wrapper);
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override { postOnWall(wrapper, ""); }
    void invite(const SocialActionWrapper&) override { core::logW("invite not using"); }

    MobileAdapter chooser_;
    std::optional<std::string> linkedNetwork_;
};

} // namespace rollgrave::social

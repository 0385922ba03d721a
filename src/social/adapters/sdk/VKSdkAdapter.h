#pragma once

#include "extensions/networks/Vkontakte.h"
#include "social/adapters/sdk/SdkAdapter.h"

namespace rollgrave::social {

/// Serves the social commands through the VK SDK and VK's API.
class VKSdkAdapter : public SdkAdapter {
protected:
    static constexpr std::string_view PROFILE_FIELDS =
        "first_name,last_name,sex,photo_medium_rec,photo_rec,photo_big,bdate";

    /// `requestErrorType` is the type of the error of a failed `SocialRequest`.
    VKSdkAdapter(EventDispatcher& root, Value startParameters, Rules rules, std::string_view requestErrorType);

    static extensions::Vkontakte& vkontakte() { return extensions::Vkontakte::getInstance(); }

    void initSdk(const Reply& reply) override;
    /// The SDK's own reason.
    std::string describeFailedLogin(const Value& answer) const override {
        return answer["statusInfo"].textOr("noStatusInfo");
    }
    /// A user without a photo gets those of the start-up parameters "default_photo_50", "_100" and "_200".
    Profile profileOf(const Value& record) const override;
    /// Asks the SDK who is logged in, without a time-out, and keeps the profile.
    void fetchProfile(ResultCallback onProfile, ErrorCallback onFailure);

    /// Without `link`, the post leads to the game's page on VK.
    void postOnWall(const SocialActionWrapper& wrapper, std::string link);
    void socialRequest(const SocialActionWrapper& wrapper) override;

private:
    std::string_view networkLabel() const override { return "VK"; }
    void openLoginDialog(const Login&, const Reply& reply) override { vkontakte().login(reply.success, reply.failure); }
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    static std::string usersMethod(const std::vector<std::string>& ids);

    /// Also joins the community, and opens its page.
    void checkCommunityMember(const SocialActionWrapper& wrapper) override;
    void joinCommunity(const SocialActionWrapper& wrapper, const std::string& id);
    static void openCommunity(const SocialActionWrapper& wrapper, const std::string& id);

    std::string_view requestErrorType_;
};

} // namespace rollgrave::social

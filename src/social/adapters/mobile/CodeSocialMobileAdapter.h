#pragma once

#include "social/adapters/mobile/ISocialMobileAdapter.h"

namespace rollgrave::social {

/// The connector for accounts that are joined by a code. It has no network, so all its answers are empty.
class CodeSocialMobileAdapter final : public ISocialMobileAdapter {
public:
    static constexpr std::string_view NAME = CODE_NAME;

    /// The code, shared by all such connectors of a run.
    static std::optional<std::string>& token();

    CodeSocialMobileAdapter(EventDispatcher& root, Value startParameters);

    bool isLogged() const override { return !token().value_or("").empty(); }
    std::string uid() const override { return userProfile_ ? userProfile_->uid() : ""; }
    std::string authKey() const override { return {}; }
    std::optional<std::string> getAccessToken() const override { return token(); }

private:
    void start(ReadyCallback onReady) override;
    /// There is no page to reload: ends the application.
    void reloadPage(const SocialActionWrapper& wrapper) override;
    void login(const SocialActionWrapper& wrapper);
    void logout(const SocialActionWrapper& wrapper);
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override { wrapper.onComplete(std::vector<Profile>()); }
    void friendsInfo(const SocialActionWrapper& wrapper) override { wrapper.onComplete(Profiles()); }
    void appFriendsInfo(const SocialActionWrapper& wrapper) override { wrapper.onComplete(Profiles()); }
    void wallPost(const SocialActionWrapper& wrapper) override { answerEmpty(wrapper); }
    void invite(const SocialActionWrapper& wrapper) override { answerEmpty(wrapper); }
    void checkCommunityMember(const SocialActionWrapper&) override {}
    void answerEmpty(const SocialActionWrapper& wrapper) { wrapper.onComplete(Value::object()); }
};

} // namespace rollgrave::social

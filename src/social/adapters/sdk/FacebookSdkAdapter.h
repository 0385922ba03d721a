#pragma once

#include "extensions/networks/Facebook.h"
#include "social/adapters/sdk/SdkAdapter.h"

namespace rollgrave::social {

/// Serves the social commands through the Facebook SDK and its Graph API.
class FacebookSdkAdapter : public SdkAdapter {
protected:
    /// What is asked of the Graph API.
    struct GraphRules {
        std::string_view fields = "id,first_name,last_name,gender,picture,email,link,birthday,third_party_id,currency";
        bool asksFieldsOfInvitable = true;
    };

    FacebookSdkAdapter(EventDispatcher& root, Value startParameters, Rules rules, GraphRules graph);

    static extensions::Facebook& facebook() { return extensions::Facebook::getInstance(); }
    /// What tells "auth.php" that a Facebook login is shown by the build `sn`.
    static Value linkArguments(std::string_view sn, const Value& startParameters);

    void initSdk(const Reply& reply) override;
    void openLoginDialog(const Login& command, const Reply& reply) override;
    /// No record gives an empty profile; what is no object throws `FormatError`.
    Profile profileOf(const Value& record) const override;
    virtual void keepGuestProfile(Profile guest) { userProfile_ = std::move(guest); }
    /// For `keepProfile`, where an account that has only a key goes by the player's Facebook id.
    void keepProfileAsAccount(Profile profile);

    /// Invites with the start-up parameters "appLinkUrl" and "previewImageUrl". A failure is only logged.
    void invite(const SocialActionWrapper& wrapper) override;

    /// Opens the share dialog, and answers without waiting for it.
    virtual void viralGraph(const SocialActionWrapper& wrapper);
    /// Posts the story if the player allows publishing.
    void postToFeed(const SocialActionWrapper& wrapper);
    /// The address of the game server's page for the command's story.
    std::string storyUrl(const SocialActionWrapper& wrapper) const;

private:
    std::string_view networkLabel() const override { return "FB"; }
    void answerProfile(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void askForFriends(const SocialActionWrapper& wrapper, const std::string& path);
    void users(const SocialActionWrapper& wrapper) override;
    void checkCommunityMember(const SocialActionWrapper& wrapper) override;
    void socialRequest(const SocialActionWrapper& wrapper) override;
    void openGraph(const SocialActionWrapper& wrapper);
    Reply expectSending(const SocialActionWrapper& wrapper, const std::string& what);

    std::string fieldsArgument_;
    bool asksFieldsOfInvitable_;
};

} // namespace rollgrave::social

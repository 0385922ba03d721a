#pragma once

#include "social/Social.h"
#include "social/adapter/actions/MobileActions.h"
#include "social/adapters/mobile/ISocialMobileAdapter.h"
#include "social/adapters/sdk/GuestAccount.h"

namespace rollgrave::social {

/// What the adapters share that reach a network through its SDK: the start, login and logout, and the account on the
/// game server. Each can stand alone or serve as a connector.
class SdkAdapter : public ISocialMobileAdapter {
public:
    bool isLogged() const override { return session_.isLogged(); }
    std::string uid() const override { return userProfile_ ? userProfile_->uid() : ""; }
    std::string authKey() const override { return {}; }
    std::string serverUid() const override { return account_.identity.uid; }
    std::string serverAuthKey() const override { return account_.identity.authKey; }
    std::optional<std::string> getAccessToken() const override { return session_.sdk().getAccessToken(); }

    /// Only in memory.
    void setServerUidAndAuthKey(const std::string& uid, const std::string& authKey);

protected:
    using Reply = NetworkSession::Reply;

    struct Rules {
        std::string_view name;
        SessionManners manners;
        GuestAccount::Rules account;
        bool takesStartIdentity = false;              ///< From the start-up parameters "uid" and "auth_key".
        std::optional<std::string_view> sdkLogPrefix; ///< None to leave the SDK's debug lines out of the log.
        std::string_view rememberedAs;                ///< In `CHOICE_FILE` while logged in; empty for never.
        /// A logout does nothing unless logged in, and only a login of this run is ended by the token's expiry.
        bool logsOutOnlyWhenLogged = false;
    };

    SdkAdapter(EventDispatcher& root, Value startParameters, extensions::SocialExtension& sdk, Rules rules);

    /// Starts the SDK. Only success makes the adapter ready.
    virtual void initSdk(const Reply& reply) = 0;
    /// The network as the log calls it.
    virtual std::string_view networkLabel() const = 0;
    void start(ReadyCallback onReady) override;

    virtual void login(const SocialActionWrapper& wrapper);
    virtual void openLoginDialog(const Login& command, const Reply& reply) = 0;
    /// The log line for the SDK's answer to a login that failed.
    virtual std::string describeFailedLogin(const Value& /*answer*/) const { return "error login : "; }
    virtual void onLoggedIn() {}
    /// For a `Login` that finds the player logged in.
    virtual void onLoginRepeated() { forgetPlayer(); }
    /// Runs just before the logout that the expiry brings.
    virtual void onTokenExpired() {}
    virtual void onLoggedOut() {}
    /// So that the next `UserInfo` loads the identity and the profile anew.
    void forgetPlayer();
    void announceLogin() { root().dispatchEventWith(Social::LOGGED_EVENT); }

    /// Loads the identity where it is missing and can be had, then calls `answerProfile` whatever came of that.
    void userInfo(const SocialActionWrapper& wrapper) override;
    virtual bool canLoadIdentity() const { return session_.sdk().hasNetwork(); }
    /// Never called while an earlier load is under way.
    virtual Promise loadIdentity() { return account_.load(); }
    virtual void answerProfile(const SocialActionWrapper& wrapper) = 0;
    /// Makes the network's profile the player's.
    virtual void keepProfile(Profile profile);
    /// A guest's profile from before the registration does not count.
    bool hasProfile() const { return userProfile_ && !userProfile_->uid().empty(); }
    Profile guestProfile() const { return Profile({.uid = serverUid()}); }

    /// Stores the identity as not yet linked.
    void relogin(const SocialActionWrapper& wrapper) override;
    virtual void socialRequest(const SocialActionWrapper& wrapper) = 0;

    /// An API call whose answer, null when the call cannot be made, gives the command's result.
    void api(const SocialActionWrapper& wrapper, const std::string& method, const Value& parameters,
             std::function<SocialResult(const Value& answer)> resultOf);
    /// Invites friends who do not play. A failure is only logged.
    void inviteByAppRequest(const SocialActionWrapper& wrapper);

    NetworkSession session_;
    GuestAccount account_;

private:
    void listenToSdk();
    bool isCurrent() const;
    /// There is no device account to log in, but the upload of the action log waits for the answer.
    void serverLogin(const SocialActionWrapper& wrapper) { wrapper.onComplete(userProfile_); }
    /// There is no page to reload: ends the application.
    void reloadPage(const SocialActionWrapper& wrapper) override;
    void logout(const SocialActionWrapper& wrapper);
    void endLogin(const Callback& answer = {});

    Rules rules_;
    bool heedsTokenExpiry_;
    bool isStarting_ = false;
    Promise identityLoad_ = Promise::resolved();
};

} // namespace rollgrave::social

#pragma once

#include "social/adapter/actions/MobileActions.h"
#include "social/adapters/mobile/ISocialMobileAdapter.h"
#include "social/transport/QueryWrapper.h"

namespace rollgrave::social {

/// The phone's adapter: gives the device an account of its own on the game server, with no social network needed.
///
/// It registers a guest once and keeps it in "user.amf"; each `ServerLogin` trades that for the identity which signs
/// all queries. Social commands go to the connector named in "adapter.amf", when there is one.
class MobileServerAdapter final : public AbstractAdapter {
public:
    struct Settings {
        /// Whether the login scripts wait their turn in the transport's queue.
        bool QUEUED_QUERIES = true;
        /// Takes the place of `getSocialPrefix` for what is sent to "auth.php".
        std::function<std::string(const std::string& connectorName)> getSocialPrefixFunc;
    };
    static Settings& settings();

    /// The server's name for a connector's network.
    static std::string getSocialPrefix(std::string_view connectorName);

    MobileServerAdapter(EventDispatcher& root, Value startParameters);

    bool isLogged() const override { return connector_ && !isOKMM() && connector_->isLogged(); }
    std::string uid() const override { return serverUid_; }
    std::string authKey() const override { return {}; }
    std::string serverUid() const override { return serverUid_; }
    std::string serverAuthKey() const override { return serverAuthKey_; }
    std::string innerSN() const override { return getCurrentSocialPrefix(); }

    const std::string& muid() const { return account_.muid; }
    const std::string& mauthKey() const { return account_.mauthKey; }
    /// Null when there is none.
    const ISocialMobileAdapter* connector() const { return connector_.get(); }
    /// These two are "" without a connector.
    std::string getCurrentSocialPrefix() const;
    std::string getNeedToConnectSocialPrefix() const;
    bool isOKMM() const;

    /// Takes another device account, and stores it.
    void updateUserAMF(const std::string& sn, const std::string& muid, const std::string& mauthKey);

private:
    struct DeviceAccount {
        std::string sn; ///< The network that it was registered for.
        std::string muid;
        std::string mauthKey;
    };

    void start(ReadyCallback onReady) override;
    void chooseConnector(std::shared_ptr<ISocialMobileAdapter> connector, ReadyCallback onReady);

    void userInfo(const SocialActionWrapper& wrapper) override { forward(wrapper, userProfile_); }
    void friendsInfo(const SocialActionWrapper& wrapper) override { forward(wrapper, Profiles()); }
    void appFriendsInfo(const SocialActionWrapper& wrapper) override { forward(wrapper, Profiles()); }
    void wallPost(const SocialActionWrapper& wrapper) override { social(wrapper); }
    void invite(const SocialActionWrapper& wrapper) override { social(wrapper); }
    void checkCommunityMember(const SocialActionWrapper& wrapper) override { social(wrapper); }
    void reloadPage(const SocialActionWrapper& wrapper) override;
    void social(const SocialActionWrapper& wrapper) { forward(wrapper, Value::object()); }
    void forward(const SocialActionWrapper& wrapper, SocialResult withoutConnector);

    void login(const SocialActionWrapper& wrapper);
    void loginThroughConnector(const SocialActionWrapper& wrapper);
    void logout(const SocialActionWrapper& wrapper);

    void serverLogin(const SocialActionWrapper& wrapper);
    void registerDevice(const SocialActionWrapper& login);
    void loginDevice(const SocialActionWrapper& login);
    void getProfile(const SocialActionWrapper& wrapper);
    bool adoptAccount(const Value& record);
    bool adoptIdentity(const Value& answer);

    void checkUser(const SocialActionWrapper& wrapper);
    void auth(const SocialActionWrapper& wrapper);
    void askAuthScript(const SocialActionWrapper& wrapper, const std::string& step, Value arguments,
                       AnswerCallback onAnswer);
    void runScript(std::string script, Arguments arguments, AnswerCallback onAnswer, ErrorCallback onFailure);

    std::string type_; ///< The build's server network.
    DeviceAccount account_;
    std::string serverUid_;
    std::string serverAuthKey_;
    std::shared_ptr<ISocialMobileAdapter> connector_;
    /// Also the dropped ones, which may still owe answers.
    std::vector<std::shared_ptr<ISocialMobileAdapter>> launchedConnectors_;
};

} // namespace rollgrave::social

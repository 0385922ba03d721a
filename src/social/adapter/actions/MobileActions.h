#pragma once

#include "social/adapter/SocialAction.h"

#include <optional>
#include <vector>

/// The commands of logging in and out on a phone.
namespace rollgrave::social {

struct Login : SocialAction {
    explicit Login(std::string sn = {}, std::vector<std::string> permissions = {})
        : SocialAction("loging"), sn(std::move(sn)), permissions(std::move(permissions)) {}

    std::string sn; ///< The network key or connector name.
    std::vector<std::string> permissions;
};

struct Logout : SocialAction {
    Logout() : SocialAction("logout") {}
};

struct Relogin : SocialAction {
    Relogin() : SocialAction("relogin") {}
};

/// Answers an object with the game server's "uid".
struct FictLogin : SocialAction {
    FictLogin() : SocialAction("fictLogin") {}
};

/// Logs the device in to the game server, registering it first if need be. Answers the server's `Profile`.
struct ServerLogin : SocialAction {
    explicit ServerLogin(std::string postData = {}) : SocialAction("ServerLogin"), postData(std::move(postData)) {}

    std::string postData; ///< The device description, as JSON.
};

/// Answers the decoded object of "get_profile.php" for a device account.
struct GetProfile : SocialAction {
    GetProfile(std::string sn, std::string muid, std::string mauthKey, std::string postData = {});

    std::string sn;
    std::string muid;
    std::string mauthKey;
    std::string postData;
};

/// What the commands share that show a social login to "auth.php".
struct SocialAccountAction : SocialAction {
    SocialAccountAction(std::string name, std::string uid, bool toGPG)
        : SocialAction(std::move(name)), uid(std::move(uid)), toGPG(toGPG) {}

    std::string uid; ///< Sent as the token; empty for the connector's access token.
    bool toGPG;      ///< The login is the game service's, not the connector's.
};

/// Asks which account a social login belongs to. Answers the undecoded bytes.
struct CheckSocialUser : SocialAccountAction {
    explicit CheckSocialUser(std::string uid = {}, bool toGPG = false)
        : SocialAccountAction("CheckSocialUser", std::move(uid), toGPG) {}
};

/// Links a social login to the device account. Answers the decoded object with the new identity.
struct ServerAuth : SocialAccountAction {
    explicit ServerAuth(std::string uid = {}, bool toGPG = false, bool reverseLink = false)
        : SocialAccountAction("ServerAuth", std::move(uid), toGPG), reverseLink(reverseLink) {}

    bool reverseLink;
};

} // namespace rollgrave::social

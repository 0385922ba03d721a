#pragma once

#include "engine/runtime/Callback.h"
#include "social/adapter/SocialAction.h"
#include "social/adapter/SocialResult.h"

namespace rollgrave::social {

/// One social network as the game sees it: who the player is there, and a handler of commands.
/// An id, key or address that the network does not have is the empty text.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    /// A command that the adapter does not know is dropped without an answer.
    virtual void request(SocialActionPtr action, ResultCallback onComplete = {}, ErrorCallback onError = {}) = 0;

    virtual bool isLogged() const = 0;
    /// The key of a second network that is connected beside the main one.
    virtual std::optional<std::string> isLocalConnected() const = 0;
    virtual void changeAdapter(const std::string& sn, Callback onComplete) = 0;

    /// The player's id and key on the network.
    virtual std::string uid() const = 0;
    virtual std::string authKey() const = 0;
    /// The player's id and key on the game server, where they differ from those.
    virtual std::string serverUid() const = 0;
    virtual std::string serverAuthKey() const = 0;

    /// Whether the player has installed the game on the network.
    virtual bool appUser() const = 0;
    /// The start-up parameters.
    virtual const Value& flashVars() const = 0;
    /// The request key or link data that the player came with.
    virtual std::string flashVarsReferrer() const = 0;
    virtual std::string locale() const = 0;
    virtual void setLocale(const std::string& locale) = 0;
    virtual std::string communityURL() const = 0;
    virtual Value wallParams() const = 0;
    virtual std::string userEmail() const = 0;
    virtual bool isBlockedUser(const std::string& fid) const = 0;
    virtual std::string getName() const = 0;
    virtual void setOpenGraphUrl(const std::string& url) = 0;

    /// Where the start-up key leaves it open (the own site, the phone builds), the key of the network really in use.
    virtual std::string innerSN() const = 0;
};

} // namespace rollgrave::social

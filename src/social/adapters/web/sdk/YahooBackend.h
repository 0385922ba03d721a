#pragma once

#include "engine/base/Value.h"
#include "engine/runtime/Callback.h"

namespace rollgrave::social {

/// The port to the multiplayer backend behind the Yahoo games portal. Every call is answered once, on a later turn.
class YahooBackend {
public:
    using FailureCallback = std::function<void(const Value& error)>;

    struct User {
        std::string userId;
        std::string displayName;
        std::string avatarUrl;
    };

    struct GameRequest {
        std::string id;
        std::string type;
        std::int64_t created = 0; ///< Unix milliseconds.
        std::string senderUserId;
    };

    struct Credentials {
        std::string gameId;
        std::string connectionId;
        Value arguments;
        std::vector<std::string> playerSegments;
    };

    /// The session of a player who is logged in.
    class Client {
    public:
        virtual ~Client() = default;

        /// Loads what the next three tell.
        virtual void refresh(Callback onSuccess, FailureCallback onError) = 0;
        virtual User myProfile() const = 0;
        virtual std::vector<User> friends() const = 0;
        virtual bool isBlocked(const std::string& userId) const = 0;
        virtual void loadProfiles(const std::vector<std::string>& userIds,
                                  std::function<void(const std::vector<User>&)> onSuccess, FailureCallback onError) = 0;

        /// Loads what `waitingRequests` tells.
        virtual void refreshRequests(Callback onSuccess, FailureCallback onError) = 0;
        virtual std::vector<GameRequest> waitingRequests() const = 0;
        virtual void removeRequests(const std::vector<GameRequest>& requests) = 0;
        /// May throw `std::exception` for a request that cannot be sent.
        virtual void sendRequest(const std::string& type, const Value& data, const std::vector<std::string>& recipients,
                                 Callback onSuccess, FailureCallback onError) = 0;
    };

    virtual ~YahooBackend() = default;

    virtual void setUseSecureApiRequests(bool secure) = 0;
    virtual void authenticate(const Credentials& credentials, std::function<void(std::shared_ptr<Client>)> onSuccess,
                              FailureCallback onError) = 0;
};

} // namespace rollgrave::social

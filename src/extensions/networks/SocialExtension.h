#pragma once

#include "extensions/bridge/ExtensionWrapper.h"

namespace rollgrave::extensions {

namespace TokenExpiredEvent {
constexpr std::string_view TOKEN_EXPIRED = "tokenExpired";
} // namespace TokenExpiredEvent

/// What the Facebook and VK wrappers share. An operation that takes callbacks and cannot be served fails with the
/// status info "Platform not supported".
class SocialExtension : public ExtensionWrapper {
public:
    static constexpr std::string_view STATUS_TOKEN_EXPIRED = "TOKEN_EXPIRED";
    enum RequestFilter { GAME_REQUEST_FILTER_NONE, GAME_REQUEST_FILTER_APP_USERS, GAME_REQUEST_FILTER_APP_NON_USERS };

    void logout() const { call(nameOf("logout")); }
    bool checkConnect() const { return call(nameOf("checkConnect")).truthy(); }
    std::optional<std::string> getAccessToken() const;
    /// `method` is a path of the network's API, `jsonParams` the JSON text of its further parameters.
    void customGraphRequest(std::string_view method, const std::optional<std::string>& jsonParams,
                            const AnswerCallback& success, const AnswerCallback& error);
    void checkPublishPermissions(const AnswerCallback& success, const AnswerCallback& error);

    // These need the native extension itself.
    void appInvite(const Value& first, const Value& second, const AnswerCallback& success, const AnswerCallback& error);
    void invite(const Value& message, const Value& data, const AnswerCallback& success, const AnswerCallback& error);
    void socialRequest(const Value& message, const Value& data, const Value& uid, const AnswerCallback& success,
                       const AnswerCallback& error);
    struct Story {
        Value action, object, url, mess, appNamespace;
    };
    void openGraph(const Story& story, const AnswerCallback& success, const AnswerCallback& error);
    void logEvent(std::string_view event, double valueToSum = 0, const Value& params = {}) const;
    void logPurchase(double price, std::string_view currency, const Value& params = {}) const;

    bool hasNetwork() const;

protected:
    using ExtensionWrapper::ExtensionWrapper;

    bool isNative() const { return hasContext() && isPhone(); }
    /// What this network's extension calls an operation on this platform.
    virtual std::string nameOf(std::string_view operation) const = 0;

    /// `traceInfo` is the operation unless given.
    void ask(std::string_view operation, Arguments arguments, const AnswerCallback& success,
             const AnswerCallback& error, std::string_view traceInfo = {});
    static void failAsUnsupported(const AnswerCallback& error);
    void onOwnStatus(const StatusEvent& event) override;

private:
    void askNative(std::string_view operation, Arguments arguments, const AnswerCallback& success,
                   const AnswerCallback& error, std::string_view traceInfo = {});
    void logWithParams(std::string_view operation, Arguments arguments, const Value& params) const;
};

} // namespace rollgrave::extensions

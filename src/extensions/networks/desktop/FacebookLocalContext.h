#pragma once

#include "extensions/bridge/NativeBridge.h"
#include "extensions/networks/desktop/FacebookMobile.h"

namespace rollgrave::extensions {

class Facebook;

/// Stands in for the Facebook extension on a desktop: the same operations and answers, served by `FacebookMobile`.
/// The player's token is kept in protected storage, and not looked for while there is no `FacebookLibrary` to use it.
class FacebookLocalContext final : public ExtensionContext {
public:
    static constexpr std::string_view ACCESS_TOKEN_FILE_PATH = "fbLocalAccessToken";

    explicit FacebookLocalContext(const Facebook& wrapper) : wrapper_(wrapper) {}

    /// Throws `std::logic_error` for an operation that it does not serve, or that comes too early.
    Value call(std::string_view operation, const Arguments& arguments) override;

private:
    /// Sends the answer to one call.
    using Reply = std::function<void(std::string_view status, Value record)>;

    // Each takes the call's arguments as an array.
    Value initFBAction(const Value& arguments);
    Value isInitedFBAction(const Value& arguments);
    Value loginAction(const Value& arguments);
    Value logoutAction(const Value& arguments);
    Value getMeAction(const Value& arguments);
    Value checkConnectAction(const Value& arguments);
    Value getAccessTokenAction(const Value& arguments);
    Value customGraphRequestAction(const Value& arguments);
    Value checkPublishPermissionsAction(const Value& arguments);
    Value shareAction(const Value& arguments);

    Reply replyTo(const Value& callbackName) const;
    void requireStage() const;
    void keepSessionToken();
    void forgetToken();

    const Facebook& wrapper_;
    FacebookMobile client_;
    std::string accessToken_; ///< As stored; empty for none.
    bool isPublish_ = false;
    bool isInited_ = false;
    Scope scope_;
};

} // namespace rollgrave::extensions

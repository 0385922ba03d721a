#pragma once

#include "core/log/Log.h"
#include "engine/runtime/Scope.h"
#include "extensions/networks/SocialExtension.h"
#include "social/adapter/SocialResult.h"

namespace rollgrave::social {

/// How a session makes itself known to the rest of the game.
struct SessionManners {
    bool logsLevels = true;        ///< Off, its log lines carry no level mark.
    bool marksNativeOpened = true; ///< Whether `Social::nativeOpened` tells of its calls.
};

/// One adapter's login to a network's SDK, Facebook's or VK's, and its calls of that network's API.
class NetworkSession {
public:
    using AnswerCallback = extensions::AnswerCallback;

    /// An API call fails when it has waited this long, not counting the time that a captcha is on screen.
    static constexpr double API_TIMEOUT_SECONDS = 15;

    static constexpr SessionManners PLAIN_MANNERS{.logsLevels = false, .marksNativeOpened = false};

    /// The two callbacks of one SDK operation.
    struct Reply {
        AnswerCallback success;
        AnswerCallback failure;
    };

    /// `onLost` runs when an API call shows that the login is of no more use, before that call fails.
    NetworkSession(extensions::SocialExtension& sdk, SessionManners manners, Callback onLost)
        : sdk_(sdk), manners_(manners), onLost_(std::move(onLost)) {}

    extensions::SocialExtension& sdk() const { return sdk_; }

    /// Asks the SDK. Once false, it stays so until `onLoggedIn`.
    bool isLogged() const;
    bool isUsable() const { return sdk_.hasNetwork() && isLogged(); }
    void onLoggedIn();
    /// After a failure of the line the SDK keeps its login, for the next attempt.
    void logout();

    /// The callbacks for an operation that begins now. They do nothing once the session is gone.
    Reply expect(AnswerCallback success, AnswerCallback failure);
    /// One of the callbacks runs, once. While the session is not usable, `onAnswer` gets null at once.
    void api(const std::string& method, const Value& parameters, AnswerCallback onAnswer, ErrorCallback onFailure);

    void logInfo(const core::LogText& line) const { log(core::LogLevel::Info, line); }
    void logError(const core::LogText& line) const { log(core::LogLevel::Error, line); }

private:
    void log(core::LogLevel level, const core::LogText& line) const;
    void examineFailure(const std::string& statusInfo);

    extensions::SocialExtension& sdk_;
    SessionManners manners_;
    Callback onLost_;
    mutable bool mayBeLogged_ = true;
    bool connectionProblem_ = false;
    Scope scope_;
};

} // namespace rollgrave::social

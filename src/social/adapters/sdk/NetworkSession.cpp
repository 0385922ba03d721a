/*
 * Decides whether a network login still counts as usable and wraps each SDK call so that its
 * answer is delivered under the session's scope. api() sends its request through expect(), which
 * pairs the callbacks, and races both answers against a CallDeadline. A failed answer passes
 * through examineFailure(), which can end the login before the caller hears of the failure. Two
 * flags carry the state between calls: mayBeLogged_ and connectionProblem_, and onLoggedIn()
 * resets both.
 */
#include "social/adapters/sdk/NetworkSession.h"

#include "engine/base/Json.h"
#include "extensions/networks/Vkontakte.h"
#include "social/Log.h"
#include "social/Social.h"

namespace rollgrave::social {

namespace {

constexpr std::string_view TOKEN_REFUSED = "OAuthException";
constexpr std::string_view LINE_FAILED = "NSURLErrorDomain";
constexpr std::string_view TIMED_OUT = "NSURLErrorDomain: Timer Exeption";

/// The time-out of one API call. It stands still while a captcha is on screen.
class CallDeadline {
public:
    CallDeadline(EventDispatcher& sdk, Callback onExpired) : onExpired_(std::move(onExpired)) {
        scope_.listen(sdk, extensions::CaptchaEvents::CAPTCHA_SHOWED, [this] { pause(); });
        scope_.listen(sdk, extensions::CaptchaEvents::CAPTCHA_HIDED, [this] { resume(); });
        resume();
    }

    /// True for whichever comes first, the answer or the time-out.
    bool settle() {
        // The ended scope doubles as the mark that the call is settled, so a second caller gets
        // false. It must be read before end().
        const bool isFirst = !scope_.isEnded();
        scope_.end();
        return isFirst;
    }

private:
    void pause() {
        if (alarm_.isLive()) {
            // With a captcha shown 4 seconds into a fresh call, 15 - 4 = 11 seconds remain, and
            // the next resume() sets the alarm for those 11.
            secondsLeft_ -= runtime().loop().now() - resumedAt_;
            alarm_.cancel();
        }
    }

    void resume() {
        // A repeated "hided" event must not start a second alarm beside the running one.
        if (!alarm_.isLive()) {
            resumedAt_ = runtime().loop().now();
            // The alarm carries its own copy of onExpired, so the member is not read after
            // settle() has ended the scope.
            alarm_ = scope_.setTimeout(secondsLeft_, [this, onExpired = onExpired_] {
                settle();
                onExpired();
            });
        }
    }

    Callback onExpired_;
    double secondsLeft_ = NetworkSession::API_TIMEOUT_SECONDS;
    double resumedAt_ = 0;
    Handle alarm_;
    Scope scope_;
};

} // namespace

bool NetworkSession::isLogged() const {
    // The result is written back, which makes a single false stick. The SDK is asked only while
    // both flags still allow a login.
    mayBeLogged_ = mayBeLogged_ && !connectionProblem_ && sdk_.checkConnect();
    return mayBeLogged_;
}

void NetworkSession::onLoggedIn() {
    mayBeLogged_ = true;
    connectionProblem_ = false;
}

void NetworkSession::logout() {
    if (!connectionProblem_) {
        sdk_.logout();
    }
    mayBeLogged_ = false;
}

NetworkSession::Reply NetworkSession::expect(AnswerCallback success, AnswerCallback failure) {
    const auto markOpened = [marks = manners_.marksNativeOpened](bool opened) {
        if (marks) {
            Social::setNativeOpened(opened);
        }
    };
    const auto closing = [&](AnswerCallback callback) {
        return scope_.guard([markOpened, callback = std::move(callback)](const Value& answer) {
            // Lowered before the callback runs, because the callback may begin another operation
            // that raises the mark again.
            markOpened(false);
            extensions::answer(callback, answer);
        });
    };
    // Raised at once, not when the SDK is called, so expect() belongs directly before the
    // operation it serves.
    markOpened(true);
    return {closing(std::move(success)), closing(std::move(failure))};
}

void NetworkSession::api(const std::string& method, const Value& parameters, AnswerCallback onAnswer,
                         ErrorCallback onFailure) {
    if (!isUsable()) {
        return onAnswer(nullptr);
    }
    // connectionProblem_ stays as it was on a time-out, so a logout brought about by onLost_ still
    // reaches the SDK.
    const auto deadline = std::make_shared<CallDeadline>(sdk_, [this, onFailure] {
        logError(TIMED_OUT);
        onLost_();
        onFailure(SocialError::SocialNetworkError(Value::object({{"statusInfo", TIMED_OUT}})));
    });
    // The SDK may forget its callbacks, and the call must still end.
    const auto isInTime = [weak = std::weak_ptr(deadline), held = scope_.hold(deadline)] {
        // An expired pointer means that the deadline is already gone, and the answer counts as
        // late.
        const bool inTime = !weak.expired() && weak.lock()->settle();
        held.cancel();
        return inTime;
    };
    const Reply reply = expect(
        [isInTime, onAnswer](const Value& answer) {
            if (isInTime()) {
                onAnswer(answer);
            }
        },
        [this, isInTime, onFailure](const Value& answer) {
            if (isInTime()) {
                examineFailure(answer["statusInfo"].textOr());
                onFailure(SocialError::SocialNetworkError(answer));
            }
        });
    Log::write("Api call: " + method);
    sdk_.customGraphRequest(method, parameters.isNone() ? std::nullopt : std::optional(toJson(parameters)),
                            reply.success, reply.failure);
}

void NetworkSession::examineFailure(const std::string& statusInfo) {
    if (statusInfo == TOKEN_REFUSED) {
        logError(TOKEN_REFUSED);
        onLost_();
    } else if (!statusInfo.starts_with(LINE_FAILED) && statusInfo.find(LINE_FAILED) != std::string::npos) {
        logError(LINE_FAILED);
        // Must be set before onLost_, since the logout that follows reads it to decide whether the
        // SDK keeps its login.
        connectionProblem_ = true;
        onLost_();
    }
}

void NetworkSession::log(core::LogLevel level, const core::LogText& line) const {
    if (manners_.logsLevels) {
        core::writeLogLine(level, {line});
    } else {
        core::writeLogLine({line});
    }
}

} // namespace rollgrave::social

/*
 * Implements the operations that social networks share, leaving each network to adjust operation
 * names through nameOf(). Requests go through ask(), or through askNative() when they need the
 * native extension, and both report an unavailable platform through the error callback. Analytics
 * calls have no callback and are simply dropped when not native.
 */
#include "extensions/networks/SocialExtension.h"

#include "core/log/Redactor.h"

namespace rollgrave::extensions {

std::optional<std::string> SocialExtension::getAccessToken() const {
    const auto token = callForText(nameOf("getAccessToken"));
    // The redactor learns the token before any caller can print it.
    core::rememberSecret(token.value_or(""));
    return token;
}

void SocialExtension::customGraphRequest(std::string_view method, const std::optional<std::string>& jsonParams,
                                         const AnswerCallback& success, const AnswerCallback& error) {
    ask("customGraphRequest", {method, jsonParams}, success, error);
}

void SocialExtension::checkPublishPermissions(const AnswerCallback& success, const AnswerCallback& error) {
    ask("checkPublishPermissions", {}, success, error);
}

void SocialExtension::appInvite(const Value& first, const Value& second, const AnswerCallback& success,
                                const AnswerCallback& error) {
    askNative("appInvite", {first, second}, success, error);
}

void SocialExtension::invite(const Value& message, const Value& data, const AnswerCallback& success,
                             const AnswerCallback& error) {
    const int filter = GAME_REQUEST_FILTER_APP_NON_USERS;
    // Invitations and social requests share the native "appRequest" and its six positional
    // arguments. An invitation leaves the fourth, the recipient, null and filters the list;
    // socialRequest() fills it and does not filter. Only the trace name tells the two apart.
    askNative("appRequest", {message, data, nullptr, nullptr, nullptr, filter}, success, error, "invite");
}

void SocialExtension::socialRequest(const Value& message, const Value& data, const Value& uid,
                                    const AnswerCallback& success, const AnswerCallback& error) {
    const int filter = GAME_REQUEST_FILTER_NONE;
    askNative("appRequest", {message, data, nullptr, uid, nullptr, filter}, success, error, "socialRequest");
}

void SocialExtension::openGraph(const Story& story, const AnswerCallback& success, const AnswerCallback& error) {
    askNative("openGraph", {story.action, story.object, story.url, story.mess, story.appNamespace}, success, error);
}

void SocialExtension::logEvent(std::string_view event, double valueToSum, const Value& params) const {
    // An event without a name is dropped.
    if (!event.empty()) {
        logWithParams("fbLogEvent", {event, valueToSum}, params);
    }
}

void SocialExtension::logPurchase(double price, std::string_view currency, const Value& params) const {
    logWithParams("fbLogPurchase", {price, currency}, params);
}

void SocialExtension::logWithParams(std::string_view operation, Arguments arguments, const Value& params) const {
    if (!isNative()) {
        return;
    }
    // Parameters travel as two parallel arrays, where equal positions belong together. Pairs with
    // an empty key or empty text are left out of both, which keeps them aligned: {"level": 5,
    // "note": ""} becomes ["level"] and ["5"].
    Value keys = Value::array();
    Value values = Value::array();
    for (const auto& [key, value] : params) {
        if (!key.empty() && !value.toText().empty()) {
            keys.push(key);
            values.push(value.toText());
        }
    }
    // The arrays always come last, even when empty, so an event is sent as name, value, keys,
    // values.
    arguments.insert(arguments.end(), {keys, values});
    call(operation, arguments);
}

bool SocialExtension::hasNetwork() const {
    // Only native iOS asks the extension; every other case asks the host.
    return isNative() && isIOS() ? call(nameOf("hasNetwork")).truthy() : runtime().host().hasActiveNetwork();
}

void SocialExtension::ask(std::string_view operation, Arguments arguments, const AnswerCallback& success,
                          const AnswerCallback& error, std::string_view traceInfo) {
    // A false result means the request was not sent, so the error callback must be answered here
    // or the caller would wait forever. The trace name defaults to the operation, and both pass
    // through nameOf().
    if (!request(nameOf(operation), std::move(arguments), success, error,
                 nameOf(traceInfo.empty() ? operation : traceInfo))) {
        failAsUnsupported(error);
    }
}

void SocialExtension::askNative(std::string_view operation, Arguments arguments, const AnswerCallback& success,
                                const AnswerCallback& error, std::string_view traceInfo) {
    // Checked before ask(), because a context that is not native would otherwise receive the
    // request.
    if (isNative()) {
        ask(operation, std::move(arguments), success, error, traceInfo);
    } else {
        failAsUnsupported(error);
    }
}

void SocialExtension::failAsUnsupported(const AnswerCallback& error) {
    // Uses the status and info keys of EventsHelper, so an error callback can read this failure by
    // those keys.
    answer(error, Value::object({{EventsHelper::STATUS, EventsHelper::STATUS_ERROR},
                                 {EventsHelper::STATUSINFO, "Platform not supported"}}));
}

void SocialExtension::onOwnStatus(const StatusEvent& event) {
    // The expiry event carries no data; other codes are ignored here.
    if (event.code == STATUS_TOKEN_EXPIRED) {
        dispatchEventWith(TokenExpiredEvent::TOKEN_EXPIRED);
    }
}

} // namespace rollgrave::extensions

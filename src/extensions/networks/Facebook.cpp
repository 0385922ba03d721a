/*
 * Connects the shared social operations to Facebook, opening the native extension on a phone and
 * attaching a local context elsewhere. Callers use the same methods either way, and answers come
 * back through saved callbacks.
 */
#include "extensions/networks/Facebook.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "extensions/networks/desktop/FacebookLocalContext.h"

namespace rollgrave::extensions {

Facebook::Facebook(SingletonKey) : SocialExtension("Facebook") {
    if (isPhone()) {
        open(EXTENSION_ID);
    } else {
        attach(std::make_shared<FacebookLocalContext>(*this));
    }
}

void Facebook::init(std::string_view appID, const AnswerCallback& success, const AnswerCallback& error, bool fbWeb) {
    // Clearing first keeps a repeated init() from listening twice.
    activityListener_.clear();
    activityListener_.listen(runtime(), FacebookActivityEvent::ACTIVITY_TYPE_CHANGED,
                             [this](Event& event) { setWebOnly(event.data().truthy()); });
    if (fbWeb) {
        setWebOnly(true);
    }
    // Stored before the request, so appID() is already current while the request is handled.
    appID_ = appID;
    if (!request("initFB", {appID}, success, error, "initFB")) {
        answer(success, nullptr);
    }
}

void Facebook::login(const AnswerCallback& success, const AnswerCallback& error,
                     const std::vector<std::string>& permissions) {
    if (!hasContext()) {
        return failAsUnsupported(error);
    }
    // Unlike every other operation, this one names its callback first.
    call("login", {saveCallback(success, error, "login"),
                   permissions.empty() ? "public_profile,user_friends,email" : join(permissions, ",")});
}

Value Facebook::getMe() const {
    // Text that does not parse gives null instead of an error.
    return tryParseJson(call("getMe").toText());
}

void Facebook::share(std::string_view href, const AnswerCallback& success, const AnswerCallback& error) {
    request("share", {href}, success, error, "share");
}

void Facebook::setWebOnly(bool webOnly) const {
    // Elsewhere the switch is silently ignored, so callers need no platform check.
    if (isAndroid()) {
        call("setWebOnly", {webOnly});
    }
}

std::string Facebook::nameOf(std::string_view operation) const {
    // hasNetwork is the one operation with a different name here; the others pass unchanged.
    return std::string(operation == "hasNetwork" ? "hasNetworkConnection" : operation);
}

} // namespace rollgrave::extensions

/*
 * Maps the shared social operations to the names that VK's native extension knows, and turns its
 * captcha status codes into events. Other codes go on to SocialExtension.
 */
#include "extensions/networks/Vkontakte.h"

namespace rollgrave::extensions {

void Vkontakte::init(std::string_view appID, const AnswerCallback& success, const AnswerCallback& error) {
    if (!request(nameOf("init"), {appID}, success, error, nameOf("init"))) {
        answer(success, nullptr);
    }
}

std::string Vkontakte::nameOf(std::string_view operation) const {
    if (operation == "openGraph") {
        return "opengraph";
    }
    // Off iOS the name passes unchanged. On iOS "login" becomes "VK_login" and "invite" becomes
    // "VK_appRequest", while these two stay bare.
    if (!isIOS() || operation == "wallPost" || operation == "checkPublishPermissions") {
        return std::string(operation);
    }
    return "VK_" + std::string(operation == "invite" ? "appRequest" : operation);
}

void Vkontakte::onOwnStatus(const StatusEvent& event) {
    if (event.code == CAPTCHA_SHOW_CALLBACK) {
        dispatchEventWith(CaptchaEvents::CAPTCHA_SHOWED);
    } else if (event.code == CAPTCHA_HIDE_CALLBACK) {
        dispatchEventWith(CaptchaEvents::CAPTCHA_HIDED);
    } else {
        SocialExtension::onOwnStatus(event);
    }
}

} // namespace rollgrave::extensions

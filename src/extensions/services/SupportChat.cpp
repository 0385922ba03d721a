#include "extensions/services/SupportChat.h"

#include "engine/base/Json.h"

namespace rollgrave::extensions::support {

void SupportChat::init(const AnswerCallback& success, const AnswerCallback& error) {
    if (!request("init", {}, success, error, "init")) {
        answer(success, nullptr);
    }
}

void SupportChat::goToSupport(std::string_view url, std::string_view parameters, const AnswerCallback& success,
                              const AnswerCallback& error) {
    Arguments arguments{url, parameters};
    if (isIOS()) {
        arguments.push_back(translations_.isNone() ? Value(nullptr) : Value(toJson(translations_)));
    }
    if (!request("goToSupport", std::move(arguments), success, error, "goToSupport")) {
        answer(success, nullptr);
    }
}

void SupportChat::onOwnStatus(const StatusEvent& event) {
    if (event.code == SupportChatEvent::SOME_SETTING_RECEIVED) {
        dispatchEventWith(event.code, event.level);
    }
}

} // namespace rollgrave::extensions::support

#pragma once

#include "extensions/bridge/ExtensionWrapper.h"

namespace rollgrave::extensions::support {

namespace SupportChatEvent {
/// The data is the chat's text, unparsed.
constexpr std::string_view SOME_SETTING_RECEIVED = "SOME_SETTING_RECEIVED";
} // namespace SupportChatEvent

/// The support chat extension. Without it both operations succeed at once.
class SupportChat final : public ExtensionWrapper {
public:
    static constexpr std::string_view EXTENSION_ID = "com.vostrel.libs.ane.AirSupportChat";

    explicit SupportChat(SingletonKey) { open(EXTENSION_ID); }
    static SupportChat& getInstance() { return SingletonKey::instance<SupportChat>(); }

    /// The chat's texts by key, or null. Only iOS takes them.
    void setTranslations(Value translations) { translations_ = std::move(translations); }
    void addTranslation(std::string_view key, std::string_view text) { translations_.set(key, text); }

    void init(const AnswerCallback& success = {}, const AnswerCallback& error = {});
    void goToSupport(std::string_view url, std::string_view parameters, const AnswerCallback& success = {},
                     const AnswerCallback& error = {});

private:
    void onOwnStatus(const StatusEvent& event) override;

    Value translations_ = Value::object();
};

} // namespace rollgrave::extensions::support

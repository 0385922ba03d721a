#pragma once

#include "extensions/bridge/ExtensionWrapper.h"

namespace rollgrave::extensions {

namespace CustomHelperEvent {
/// The data is the extension's text.
constexpr std::string_view MENU_BAR_VISIBILITY_CHANGE = "MenuBarVisibilityChange";
} // namespace CustomHelperEvent

/// The application's memory as the device reports it; -1 without the extension.
class CustomMemory {
public:
    explicit CustomMemory(const ExtensionWrapper& extension) : extension_(extension) {}

    int getCurrentMemory() const { return ask("getCurrentMemory"); }
    int getMaxMemory() const { return ask("getMaxMemory"); }

private:
    int ask(std::string_view operation) const {
        return extension_.hasContext() ? extension_.call(operation).toInt() : -1;
    }

    const ExtensionWrapper& extension_;
};

/// The game's own small device extension: toasts, vibration, native messages and memory figures.
class CustomHelper final : public ExtensionWrapper {
public:
    static constexpr std::string_view EXTENSION_ID = "com.vostrel.libs.ane.AirCustomHelper";

    explicit CustomHelper(SingletonKey) { open(EXTENSION_ID); }
    static CustomHelper& getInstance() { return SingletonKey::instance<CustomHelper>(); }

    /// Without the extension it succeeds at once.
    void init(const AnswerCallback& success = {}, const AnswerCallback& error = {}) {
        if (!request("initCustom", {}, success, error, "init")) {
            answer(success, nullptr);
        }
    }
    void toast(std::string_view text) const { call("toast", {text}); }
    void vibrate(int milliseconds) const { call("vibrate", {milliseconds}); }
    void sendMessage(std::string_view title, std::string_view text) const { call("sendMessage", {title, text}); }
    /// In pixels.
    int getNavigationBarHeight() const { return call("getNavigationBarHeight").toInt(); }
    CustomMemory memory() const { return CustomMemory(*this); }

private:
    void onOwnStatus(const StatusEvent& event) override {
        if (event.code == CustomHelperEvent::MENU_BAR_VISIBILITY_CHANGE) {
            dispatchEventWith(event.code, event.level);
        }
    }
};

} // namespace rollgrave::extensions

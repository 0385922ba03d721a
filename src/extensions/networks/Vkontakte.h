#pragma once

#include "engine/runtime/NativeStage.h"
#include "extensions/networks/SocialExtension.h"

namespace rollgrave::extensions {

/// A request's own answer still comes after its captcha has closed.
namespace CaptchaEvents {
constexpr std::string_view CAPTCHA_SHOWED = "captchaShowed";
constexpr std::string_view CAPTCHA_HIDED = "captchaHided";
} // namespace CaptchaEvents

/// The game's way to VK on a phone. Nothing takes its place on a desktop.
class Vkontakte final : public SocialExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.vostrel.libs.ane.AirVkontakte";
    static constexpr std::string_view CAPTCHA_SHOW_CALLBACK = "captchaShowCallback";
    static constexpr std::string_view CAPTCHA_HIDE_CALLBACK = "captchaHideCallback";

    explicit Vkontakte(SingletonKey) { open(EXTENSION_ID); }
    static Vkontakte& getInstance() { return SingletonKey::instance<Vkontakte>(); }

    /// The extension brings its own screens, so it has no use for the stage.
    void setStage(NativeStage* /*stage*/) {}

    /// Without the extension it succeeds at once.
    void init(std::string_view appID, const AnswerCallback& success = {}, const AnswerCallback& error = {});
    void login(const AnswerCallback& success, const AnswerCallback& error) { ask("login", {}, success, error); }
    void getMe(const AnswerCallback& success, const AnswerCallback& error) { ask("getMe", {}, success, error); }
    void wallPost(const Value& message, const Value& image, const Value& link, const Value& title,
                  const AnswerCallback& success, const AnswerCallback& error) {
        ask("wallPost", {message, image, link, title}, success, error);
    }

private:
    std::string nameOf(std::string_view operation) const override;
    void onOwnStatus(const StatusEvent& event) override;
};

} // namespace rollgrave::extensions

#pragma once

#include "engine/runtime/NativeStage.h"
#include "engine/runtime/Scope.h"
#include "extensions/networks/SocialExtension.h"

namespace rollgrave::extensions {

namespace FacebookActivityEvent {
/// Dispatch it on the runtime, with true or false as its data, to switch Android's web-only login.
constexpr std::string_view ACTIVITY_TYPE_CHANGED = "activity_type_changed";
} // namespace FacebookActivityEvent

/// The game's one way to Facebook: the native extension on a phone, a session of our own on a desktop.
class Facebook final : public SocialExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.vostrel.libs.ane.AirFacebook";

    explicit Facebook(SingletonKey);
    static Facebook& getInstance() { return SingletonKey::instance<Facebook>(); }

    const std::optional<std::string>& appID() const { return appID_; }
    /// Where the desktop session shows its login view.
    NativeStage* stage() const { return stage_; }
    void setStage(NativeStage* stage) { stage_ = stage; }

    /// With no way to Facebook it succeeds at once.
    void init(std::string_view appID, const AnswerCallback& success = {}, const AnswerCallback& error = {},
              bool fbWeb = false);
    bool isInited() const { return call("isInitedFB").truthy(); }
    void login(const AnswerCallback& success, const AnswerCallback& error,
               const std::vector<std::string>& permissions = {});
    /// The player's Graph record, or null.
    Value getMe() const;
    void share(std::string_view href, const AnswerCallback& success = {}, const AnswerCallback& error = {});
    void setWebOnly(bool webOnly) const;

private:
    std::string nameOf(std::string_view operation) const override;

    std::optional<std::string> appID_;
    NativeStage* stage_ = nullptr;
    Scope activityListener_;
};

} // namespace rollgrave::extensions

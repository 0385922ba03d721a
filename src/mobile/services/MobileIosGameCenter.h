#pragma once

#include "engine/runtime/Scope.h"
#include "mobile/services/AbstractGamePlayService.h"

namespace rollgrave::extensions {
class GameCenterExtension;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// Sign-in and the achievements screen on iOS. It reports no scores or achievements.
class MobileIosGameCenter final : public AbstractGamePlayService {
public:
    void onPreloaderStarted() override;
    void onResourcesLoaded() override { onStartSign(); }

    std::string mobOnText() const override;
    std::string mobOffText() const override;
    bool isSupported() const override;

    bool isSigned() const override;
    /// Ignored while another sign-in runs.
    void signIn(AnswerCallback success, AnswerCallback fail) override;
    /// Game Center has no signing out: this only tells the game, and does not call back.
    void signOut(AnswerCallback success) override;
    void showAchievements() override;

private:
    void endSignIn();

    extensions::GameCenterExtension* ane_ = nullptr;
    bool isSigningIn_ = false;
    Scope signIn_;
};

} // namespace rollgrave::mobile

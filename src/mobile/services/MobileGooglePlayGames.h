/*
 * Declares the Android version of the game service, which reaches the Google Play Games extension
 * through one pointer and listens to it through one scope.
 */
#pragma once

#include "engine/runtime/Scope.h"
#include "mobile/services/AbstractGamePlayService.h"

namespace rollgrave::extensions {
class GooglePlayGames;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// Scores and achievements on Android.
class MobileGooglePlayGames final : public AbstractGamePlayService {
public:
    /// The game's one leaderboard, which gets every score.
    static std::string RATING_ID();

    void onAppStart() override;
    void onGameStart() override;

    bool isSigned() const override;
    void signIn(AnswerCallback success, AnswerCallback fail) override;
    void signOut(AnswerCallback success) override;

    void showAchievements() override;
    void showRating() override;
    void setRatingById(const std::string& ratingId, int value) override;
    void unlockAchievementById(const std::string& achId) override;

private:
    // Null until onAppStart. It points at the extension's own shared instance, so this class must
    // not delete it.
    extensions::GooglePlayGames* ane_ = nullptr;
    // Holds the subscription to the extension's event, whose handler uses this object.
    Scope scope_;
};

} // namespace rollgrave::mobile

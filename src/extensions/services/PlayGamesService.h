#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rollgrave::extensions {

/// The port to Google Play Games. Requests are answered later, by response code. A desktop has none.
class PlayGamesService {
public:
    struct Options {
        bool savedGames = false;
        bool turnBasedMultiplayer = false;
        bool connectOnStart = false;
        int maxAutoSignInAttempts = 3;
        bool showPopups = false;
    };
    struct Achievement {
        std::string achievementId;
        int type = 0;
        std::string name, description;
        int state = 0, currentSteps = 0, totalSteps = 0;
        std::string revealedImageUri, unlockedImageUri, revealedImageUrl, unlockedImageUrl;
        std::int64_t xpValue = 0;
    };
    struct SavedGame {
        std::string uniqueName;
        std::string description;
        std::string data;
        std::int64_t playedTime = -1; ///< -1 is unknown.
        std::int64_t progress = -1;
    };
    struct Player {
        std::string id, displayName, iconImageUri, hiResImageUri;
    };
    struct Response {
        std::string code; ///< Such as "ON_SIGN_IN_SUCCESS".
        std::vector<Achievement> achievements;
        std::vector<SavedGame> savedGames;
    };
    enum class ConflictPolicy { LastKnownGood = 2 };

    virtual ~PlayGamesService() = default;

    /// May throw.
    virtual void initAPI(const Options& options) = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual Player activePlayer() = 0;
    virtual void requestPlayerStats() = 0;

    virtual void loadAchievements(bool forceReload) = 0;
    virtual void showAchievements() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void incrementAchievement(const std::string& id, int steps) = 0;
    virtual void setAchievementSteps(const std::string& id, int steps) = 0;

    virtual void reportScore(const std::string& leaderboardId, int score) = 0;
    virtual void showAllLeaderboards() = 0;
    virtual void showLeaderboard(const std::string& id) = 0;

    virtual void openGame(const std::string& uniqueName, ConflictPolicy policy) = 0;
    virtual void writeGame(const SavedGame& game) = 0;
    virtual void loadSavedGames(bool forceReload) = 0;

    /// Set by the wrapper, called by the service.
    std::function<void(const Response&)> onSignEvent;
    std::function<void(const Response&)> onSavedGameEvent;
};

} // namespace rollgrave::extensions

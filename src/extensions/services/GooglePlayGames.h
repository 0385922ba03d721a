#pragma once

#include "engine/runtime/Scope.h"
#include "extensions/bridge/CallbacksController.h"
#include "extensions/bridge/Platform.h"
#include "extensions/services/PlayGamesService.h"

namespace rollgrave::extensions {

/// Sign-in, achievements, leaderboards and saved games on Android. An operation repeated before its answer answers
/// only the later caller.
class GooglePlayGames final : public EventDispatcher {
public:
    static constexpr std::string_view SIGN_IN_OR_OUT = "GooglePlayGames sign in or out";
    /// Remembers whether to sign in at the next start.
    static constexpr std::string_view FILE_NAME = "gpg.amf";

    GooglePlayGames(SingletonKey, bool enableSaves);
    /// `enableSaves` counts only in the call that makes the instance.
    static GooglePlayGames& getInstance(bool enableSaves = false) {
        return SingletonKey::instance<GooglePlayGames>(enableSaves);
    }
    static bool isSupported() { return isAndroid(); }
    /// Writes a line with this wrapper's tag to the console.
    static void l(std::string_view text);

    bool isSigned() const { return signed_; }
    static void setWasSigned(bool wasSigned);
    void signIn(const AnswerCallback& success, const AnswerCallback& fail);
    void signOut(const AnswerCallback& success);

    void getAchievementsList(const AnswerCallback& success, const Callback& onFail);
    void showAchievementsUI() { tell(&PlayGamesService::showAchievements); }
    void unlockAchievement(const std::string& id) { tell(&PlayGamesService::unlockAchievement, id); }
    void incrementAchievement(const std::string& id, int steps = 1) {
        tell(&PlayGamesService::incrementAchievement, id, steps);
    }
    void setStepsAchivement(const std::string& id, int steps) {
        tell(&PlayGamesService::setAchievementSteps, id, steps);
    }

    void setRating(const std::string& leaderId, int score) { tell(&PlayGamesService::reportScore, leaderId, score); }
    void showAllLeaderboards() { tell(&PlayGamesService::showAllLeaderboards); }
    void showLeaderboard(const std::string& leaderId) { tell(&PlayGamesService::showLeaderboard, leaderId); }

    void getPlayerStats() { tell(&PlayGamesService::requestPlayerStats); }
    /// Prints the player to the console.
    void getActivePlayerInfo() const;
    std::optional<std::string> getUserID() const;

    /// Keeps the game-server account in the description of a saved game.
    void saveGame(const std::string& packageName, std::string_view sn, std::string_view uid, std::string_view authKey,
                  const AnswerCallback& success = {}, const AnswerCallback& fail = {});
    void getSavedGames(const AnswerCallback& success = {}, const AnswerCallback& fail = {});

private:
    using Response = PlayGamesService::Response;
    using Reaction = std::function<void(const Response&)>;
    using Reactions = std::map<std::string, Reaction>;

    template <class Request, class... Args>
    void tell(Request request, const Args&... args) {
        if (service_) {
            (service_->*request)(args...);
        }
    }

    static bool readWasSigned();
    /// Waits for the first of the response codes, and then forgets them all.
    void expect(const Reactions& alternatives);
    void react(const Response& response);
    void onSignEvent(const Response& response);

    PlayGamesService* service_ = nullptr;
    Reactions callbacks_;
    bool signed_ = false;
    Scope scope_;
};

} // namespace rollgrave::extensions

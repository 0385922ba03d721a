#include "extensions/services/GooglePlayGames.h"

#include "core/log/Log.h"
#include "core/util/Utils.h"
#include "engine/base/Text.h"

namespace rollgrave::extensions {

namespace {

Value resultOk() {
    return Value::object({{"result", "ok"}});
}

Value resultFail() {
    return Value::object({{"result", "fail"}});
}

/// A reaction that prints a line and answers with a fixed result.
auto reportAndAnswer(std::string line, AnswerCallback callback, Value result) {
    return [=](const PlayGamesService::Response&) {
        GooglePlayGames::l(line);
        answer(callback, result);
    };
}

Value describeAchievement(const PlayGamesService::Achievement& achievement) {
    return Value::object({{"achievementId", achievement.achievementId},
                          {"type", achievement.type},
                          {"name", achievement.name},
                          {"description", achievement.description},
                          {"state", achievement.state},
                          {"currentSteps", achievement.currentSteps},
                          {"totalSteps", achievement.totalSteps},
                          {"revealedImageUri", achievement.revealedImageUri},
                          {"unlockedImageUri", achievement.unlockedImageUri},
                          {"revealedImageUrl", achievement.revealedImageUrl},
                          {"unlockedImageUrl", achievement.unlockedImageUrl},
                          {"xpValue", achievement.xpValue}});
}

Value describeSavedGame(const PlayGamesService::SavedGame& game) {
    constexpr const char* KEYS[] = {"sn", "muid", "mauthKey"};
    Value save = Value::object({{"name", game.uniqueName}});
    const auto parts = split(game.description, ";");
    for (std::size_t i = 0; i < std::min(parts.size(), std::size(KEYS)); ++i) {
        save.set(KEYS[i], parts[i]);
    }
    return save;
}

} // namespace

GooglePlayGames::GooglePlayGames(SingletonKey, bool enableSaves) {
    core::log("create new GooglePlayGames");
    if (!isSupported()) {
        return;
    }
    const bool wasSigned = readWasSigned();
    core::log("GooglePlayGames is suppported");
    service_ = port<PlayGamesService>();
    if (!service_) {
        return;
    }
    service_->onSignEvent = scope_.guard([this](const Response& response) { onSignEvent(response); });
    service_->onSavedGameEvent = scope_.guard([this](const Response& response) {
        l("event " + response.code);
        react(response);
    });
    try {
        service_->initAPI({.savedGames = enableSaves, .connectOnStart = wasSigned});
    } catch (const std::exception& error) {
        core::logW("Error in GooglePlayGames.initAPI");
        core::logW(fmt::format("Error {}", error.what()));
    }
}

void GooglePlayGames::l(std::string_view text) {
    printToConsole(fmt::format("[GPG] {}", text));
}

bool GooglePlayGames::readWasSigned() {
    const Value memory = core::Utils::readAmf(FILE_NAME);
    if (memory.isNone()) {
        setWasSigned(false);
    }
    return memory["was_signed"].truthy();
}

void GooglePlayGames::setWasSigned(bool wasSigned) {
    core::Utils::writeAmf(FILE_NAME, Value::object({{"was_signed", wasSigned}}));
}

void GooglePlayGames::signIn(const AnswerCallback& success, const AnswerCallback& fail) {
    if (!service_) {
        return answer(fail, resultFail());
    }
    expect({{"ON_SIGN_IN_SUCCESS", [success](const Response&) { answer(success, resultOk()); }},
            {"ON_SIGN_IN_FAIL", [fail](const Response&) { answer(fail, resultFail()); }}});
    service_->signIn();
}

void GooglePlayGames::signOut(const AnswerCallback& success) {
    expect({{"ON_SIGN_OUT_SUCCESS", [success](const Response&) { answer(success, resultOk()); }}});
    tell(&PlayGamesService::signOut);
}

void GooglePlayGames::getAchievementsList(const AnswerCallback& success, const Callback& onFail) {
    if (!service_) {
        if (onFail) {
            onFail();
        }
        return;
    }
    const auto onLoaded = [success](const Response& response) {
        const Value all = Value::arrayOf(response.achievements | std::views::transform(describeAchievement));
        answer(success, Value::object({{"all", all}}));
    };
    expect({{"ON_ACHIEVEMENTS_LOADED", onLoaded}});
    service_->loadAchievements(true);
}

void GooglePlayGames::getActivePlayerInfo() const {
    if (service_) {
        const auto [id, displayName, iconImageUri, hiResImageUri] = service_->activePlayer();
        l(join({id, displayName, iconImageUri, hiResImageUri}, " "));
    }
}

std::optional<std::string> GooglePlayGames::getUserID() const {
    l("getUserID");
    if (!service_) {
        return std::nullopt;
    }
    const auto id = signed_ ? std::optional(service_->activePlayer().id) : std::nullopt;
    l(id ? "userID = " + *id : "no user");
    return id;
}

void GooglePlayGames::saveGame(const std::string& packageName, std::string_view sn, std::string_view uid,
                               std::string_view authKey, const AnswerCallback& success, const AnswerCallback& fail) {
    if (!service_) {
        return answer(fail, resultFail());
    }
    const PlayGamesService::SavedGame game{packageName, fmt::format("{};{};{}", sn, uid, authKey)};
    const auto write = [this, game, success, fail](const Response&) {
        l("openGame success");
        expect({{"ON_WRITE_SUCCESS", reportAndAnswer("saveGame success", success, resultOk())},
                {"ON_WRITE_FAILED", reportAndAnswer("saveGame fail", fail, resultFail())}});
        service_->writeGame(game);
    };
    expect({{"ON_OPEN_SUCCESS", write}, {"ON_OPEN_FAILED", reportAndAnswer("openGame fail", fail, resultFail())}});
    service_->openGame(packageName, PlayGamesService::ConflictPolicy::LastKnownGood);
}

void GooglePlayGames::getSavedGames(const AnswerCallback& success, const AnswerCallback& fail) {
    l("getSavedGames");
    if (!service_) {
        return answer(fail, resultFail());
    }
    const auto onLoaded = [success](const Response& response) {
        l(fmt::format("getSavedGames success. Have games = {}", response.savedGames.size()));
        const Value saves = Value::arrayOf(response.savedGames | std::views::transform(describeSavedGame));
        answer(success, resultOk().set("saves", saves));
    };
    expect({{"ON_LOAD_SAVEDGAMES_SUCCESS", onLoaded},
            {"ON_LOAD_SAVEDGAMES_FAILED", reportAndAnswer("getSavedGames fail", fail, resultFail())}});
    service_->loadSavedGames(false);
}

void GooglePlayGames::expect(const Reactions& alternatives) {
    for (const auto& alternative : alternatives) {
        callbacks_[alternative.first] = [this, alternatives](const Response& response) {
            std::erase_if(callbacks_, [&](const auto& waiting) { return alternatives.contains(waiting.first); });
            alternatives.at(response.code)(response);
        };
    }
}

void GooglePlayGames::react(const Response& response) {
    if (const auto waiting = callbacks_.extract(response.code)) {
        waiting.mapped()(response);
    }
}

void GooglePlayGames::onSignEvent(const Response& response) {
    react(response);
    const bool signedIn = response.code == "ON_SIGN_IN_SUCCESS";
    if (signedIn || response.code == "ON_SIGN_OUT_SUCCESS" || response.code == "ON_SIGN_IN_FAIL") {
        signed_ = signedIn;
        setWasSigned(signedIn);
        dispatchEventWith(SIGN_IN_OR_OUT);
    }
}

} // namespace rollgrave::extensions

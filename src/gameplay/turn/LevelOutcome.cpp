/*
 * Sends a finished play's report and, when the answer comes, chooses the screens that follow.
 * `reportWin` shows a window first and then goes home, from where a bonus or common win leads
 * further; `reportLeave` goes straight to the screen asked for. The callbacks hold the shared
 * stats and nothing of the field, which may be gone by then.
 */
#include "gameplay/turn/LevelOutcome.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/level/PlayHistory.h"
#include "gameplay/ports/Ports.h"
#include "gameplay/turn/GameSaveController.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "server/handlers/DataError.h"

namespace rollgrave::gameplay::LevelOutcome {
namespace {

using WinKind = LevelWindows::WinKind;

constexpr int KEYS_FOR_CHESTS = 3;
/// Seconds for which the map shows between two common levels.
constexpr double MAP_GLIMPSE_SECONDS = 1;

// The offer is tested first, so a bonus or boss level played for an offer still counts as `Offer`.
WinKind winKindOf(const GameStats& stats) {
    if (stats.getUserOffer()) {
        return WinKind::Offer;
    }
    if (stats.isBonusLevel()) {
        return WinKind::Bonus;
    }
    return stats.isAreaBossLevel() ? WinKind::Boss : WinKind::Common;
}

void goHome(const GameStatsPtr& stats) {
    if (stats->getUserOffer()) {
        navigation().toOfferArea(stats->getUserOffer());
    } else {
        navigation().showLevels(stats);
    }
}

void followBonusWin() {
    const auto& settings = core::Settings::get();
    // A reference into the run's state, so setting it below lasts beyond this win: the shop opens
    // once, and later bonus wins go on to the next level.
    bool& shopShown = runState<PlayHistory>().ballsShopShown;
    if (!shopShown && settings.NEED_BALLS && settings.SHOW_BALLS_WHEN_CAN_OPEN_NEW &&
        core::Game::getUser().getBalls().canOpenNew()) {
        shopShown = true;
        windows().showBallsShop();
    } else {
        navigation().playCurrentLevel(settings.NEED_START_LEVEL_WINDOW);
    }
}

void followCommonWin(const GameStatsPtr& stats) {
    model::UserData& user = core::Game::getUser();
    // With three keys or more the chests take the place of the ad and the next level; with two the
    // player goes on.
    if (user.getItems().getCount(core::Game::getStaticData().getItems().getKey()) >= KEYS_FOR_CHESTS) {
        user.getChests().resetChests([] { windows().showKeyChests(); });
        return;
    }
    // The lock keeps the player from starting a level of their own in the meantime.
    runtime().gameClock().delayedCall(MAP_GLIMPSE_SECONDS, [stats, lock = core::Game::touchLock()] {
        lock.release();
        if (stats->isInterstitialAvailable()) {
            core::Game::getUser().getAds().showAd(model::UserAdType::WIN_LEVEL);
        }
        const auto& settings = core::Settings::get();
        // After level 1 with `NEED_GOAL_TUTOR` set, no level is started here and the player stays
        // on the map.
        if (const bool goalCardFollows = stats->getLevel().getId() == 1 && settings.NEED_GOAL_TUTOR; !goalCardFollows) {
            navigation().playCurrentLevel(settings.NEED_START_LEVEL_WINDOW);
        }
    });
}

} // namespace

void reportWin(const GameStatsPtr& stats) {
    core::Game::getUser().getLevels().gameEnd(stats->getReport(), [stats](const Value& answer) {
        if (answer["error"] == Value(server::DataError::NOT_SAVED)) {
            // The win is not stored, so nothing of it is shown; the player has been told why.
            goHome(stats);
            return;
        }
        // After `awaitWin` the field's end leaves the file alone, so it is deleted here, once the
        // answer shows no failed save.
        GameSaveController::removeSavedFile();
        const WinKind kind = winKindOf(*stats);
        // Home comes first, and what follows opens from there. Offer and boss wins stop at home.
        windows().showWin(kind, stats, [stats, kind] {
            goHome(stats);
            if (kind == WinKind::Bonus) {
                followBonusWin();
            } else if (kind == WinKind::Common) {
                followCommonWin(stats);
            }
        });
    });
}

void reportLeave(const GameStatsPtr& stats, Next next) {
    // The answer is not looked at: the player moves on even if the report could not be stored.
    core::Game::getUser().getLevels().gameEnd(stats->getReport(), [stats, next](const Value&) {
        switch (next) {
        case Next::Home: goHome(stats); break;
        case Next::Map: navigation().showLevels(stats); break;
        case Next::Replay: navigation().playCurrentLevel(false); break;
        }
    });
}

} // namespace rollgrave::gameplay::LevelOutcome

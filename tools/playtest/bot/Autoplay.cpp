#include "playtest/bot/Autoplay.h"

#include "core/Game.h"
#include "engine/base/Text.h"
#include "engine/display/Display.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "playtest/Probe.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/FieldPlay.h"

#include <fmt/format.h>

namespace rollgrave::playtest {
namespace {

using gameplay::GameStats;

constexpr int MAX_TRIES = 5;
constexpr int MAX_SHOTS_IN_A_PLAY = 100;
/// Lets what a tap has set off begin, so that nothing is tapped twice.
constexpr double REACTION_SECONDS = 0.5;

bool tapIfReachable(Session& session, std::string_view name) {
    const DisplayObjectPtr node = findNode(name);
    const std::optional<Point> point = node ? touchPointOf(*node) : std::nullopt;
    if (point) {
        session.tap(*point);
        session.wait(REACTION_SECONDS);
    }
    return point.has_value();
}

/// Takes the one step towards playing that is open now, if any. It spends nothing, and declines every offer.
void pushOn(Session& session) {
    const DisplayObjectPtr closeButton = findNode("btn_close");
    if (closeButton && Display::current().overlay().contains(*closeButton)) {
        tapIfReachable(session, "btn_close");
    } else if (isAtRest() && !currentField()) {
        tapIfReachable(session, "btn_play");
    } else if (isWindowReady()) {
        const bool asksConsent = contains(toLower(*topWindowName()), "gdpr");
        if (!tapIfReachable(session, asksConsent ? "btn" : "btn_play")) {
            hideTopWindow();
        }
    }
}

void pushOnUntil(Session& session, std::string_view what, const std::function<bool()>& done) {
    session.waitUntil(what, [&] {
        if (done()) {
            return true;
        }
        pushOn(session);
        return false;
    });
}

GameStats::Result playToTheEnd(Session& session, Bot& bot, const GameStats& stats) {
    // Counted here rather than read from the statistics, which a resumed play takes from the file of the run before.
    for (int shots = 0; !stats.hasResult(); ++shots) {
        if (shots >= MAX_SHOTS_IN_A_PLAY) {
            throw Failure(fmt::format("level {} does not end", stats.getLevel().getId()));
        }
        playVolley(session, bot.chooseShot(*currentField()));
        pushOnUntil(session, "the turn to end", [&] { return stats.hasResult() || canAim(); });
    }
    return stats.getResult();
}

/// Plays until `isLast` says so of a level just won.
void autoplayUntil(Session& session, const std::function<bool(const GameStats&)>& isLast) {
    Bot bot(Bot::Skill::Expert, session.options().seed);
    for (int tries = 0;;) {
        reachAim(session);
        const gameplay::GameStatsPtr stats = currentField()->shareStats();
        if (playToTheEnd(session, bot, *stats) == GameStats::WIN) {
            if (isLast(*stats)) {
                return;
            }
            tries = 0;
        } else if (++tries == MAX_TRIES) {
            throw Failure(fmt::format("level {} was lost {} times", stats->getLevel().getId(), tries));
        }
    }
}

/// The levels that an enabled area of the map holds or leads to, and that the player has yet to win.
int levelsLeftOnTheMap() {
    const model::StaticData& design = core::Game::getStaticData();
    const model::UserLevels& levels = core::Game::getUser().getLevels();
    int left = 0;
    const auto count = [&](int level) { left += levels.isLevelFinished(level) ? 0 : 1; };
    for (const model::Area& area : design.getAreas().getAll()) {
        if (area.isEnabled()) {
            for (int level = area.getFromLevel(); level <= area.getToLevel(); ++level) {
                count(level);
            }
            if (area.getBoss()) {
                count(area.getBoss()->getBossLevel());
            }
        }
    }
    for (const model::BonusLevel& bonus : design.getBonusLevels().getAll()) {
        if (const model::Area* area = design.getAreas().getByLevel(bonus.getLevelPast()); area && area->isEnabled()) {
            count(bonus.getId());
        }
    }
    return left;
}

} // namespace

void reachAim(Session& session) {
    pushOnUntil(session, "a level to start", canAim);
}

void autoplay(Session& session, int levels) {
    int won = 0;
    if (levels > 0) {
        autoplayUntil(session, [&](const GameStats&) { return ++won == levels; });
    }
}

void autoplayToABonusLevel(Session& session) {
    autoplayUntil(session, [](const GameStats& stats) { return stats.isBonusLevel(); });
}

void autoplayTheMap(Session& session) {
    reachAim(session); // the player has loaded
    autoplay(session, levelsLeftOnTheMap());
}

} // namespace rollgrave::playtest

#include "support/DesignPlay.h"

#include "core/Game.h"
#include "core/data/FileLoader.h"
#include "gameplay/field/GameContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/shared/Purchases.h"
#include "host/headless/TemporaryFolder.h"
#include "model/controllers/BankController.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "playtest/PlayerSetup.h"
#include "playtest/Probe.h"
#include "playtest/Script.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/FieldPlay.h"
#include "support/StoredStart.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <ranges>

namespace rollgrave::fuzz {
namespace {

using core::Game;
using playtest::Failure;
using playtest::Session;

/// What a purchase is given to spend: more than any row asks, so that a refusal for want of money is no fault.
constexpr int RICHES = 1'000'000;
/// The time a purchase has for its answer and for what it opens.
constexpr double ANSWER_SECONDS = 0.5;
/// At most so many rows of the shop and of the daily chests are bought, spread over each: a design may hold thousands.
constexpr std::size_t MOST_ROWS = 32;

/// The indices of at most `MOST_ROWS` of so many rows, spread evenly over them.
std::vector<std::size_t> spread(std::size_t count) {
    std::vector<std::size_t> rows;
    const std::size_t taken = std::min(count, MOST_ROWS);
    for (std::size_t row = 0; row < taken; ++row) {
        rows.push_back(row * count / taken);
    }
    return rows;
}

/// The counts and renewal times of what the player holds, by item id.
using Holdings = std::map<int, model::UserItems::Entry>;

Holdings holdings() {
    Holdings held;
    for (const auto& [item, entry] : Game::getUser().getItems().getAll()) {
        held[item->getId()] = entry;
    }
    // Energy is counted apart from the items, on a clock.
    if (const model::Item* energy = Game::getStaticData().getItems().getEnergy()) {
        held[energy->getId()].count = Game::getUser().getEnergy();
    }
    return held;
}

bool gained(const Holdings& before, const Holdings& after) {
    for (const auto& [id, entry] : after) {
        const auto earlier = before.find(id);
        const model::UserItems::Entry old = earlier == before.end() ? model::UserItems::Entry() : earlier->second;
        if (entry.count > old.count || entry.renewalTime > old.renewalTime) {
            return true;
        }
    }
    return false;
}

bool spent(const Holdings& before, const Holdings& after) {
    for (const auto& [id, entry] : before) {
        const auto later = after.find(id);
        if ((later == after.end() ? 0 : later->second.count) < entry.count) {
            return true;
        }
    }
    return false;
}

void run(Session& session, std::string_view line) {
    playtest::Script().runLine(session, line);
}

/// Hides each window as it opens until the map is at rest, or a level other than `level` waits for a shot: a design
/// may have a won level go straight on to the next. Unlike "settle", it waits no longer than it must.
void toTheMap(Session& session, int level = 0) {
    session.waitUntil("the map", [level] {
        if (playtest::isWindowReady()) {
            playtest::hideTopWindow();
        }
        if (const auto field = playtest::currentField()) {
            return playtest::canAim() && field->getStats().getLevel().getId() != level;
        }
        return playtest::currentScreen() == "map" && playtest::isAtRest();
    });
}

/// Wins the level in play, and returns to the map. A win moves the player on, unless it `replays` a won level.
void winToTheMap(Session& session, int level, bool replays = false) {
    const auto field = playtest::currentField();
    if (!field || field->getStats().getLevel().getId() != level) {
        throw Failure(fmt::format("the map started level {} in place of level {}",
                                  field ? field->getStats().getLevel().getId() : 0, level));
    }
    run(session, "win");
    toTheMap(session, level);
    const model::UserLevels& levels = Game::getUser().getLevels();
    if (!levels.isLevelFinished(level) || (!replays && Game::getUser().getLevel() == level)) {
        throw Failure(
            fmt::format("level {} was won, and the player stays at level {}", level, Game::getUser().getLevel()));
    }
}

/// Enough of each item that pays for a row of the shop or a daily chest. Only those: a full counter, as of energy,
/// would take nothing more.
Value riches(const Value& design) {
    Value riches = Value::object();
    const auto add = [&riches](const model::ItemCount& price) {
        if (price.getItem()) {
            riches.set(price.getItem()->getId(), RICHES);
        }
    };
    for (const auto& [key, row] : design["shop"]) {
        if (const model::ShopItemPtr position = Game::getUser().getShop().getShopItemById(Value(key).toInt())) {
            std::ranges::for_each(position->getPrices(), add);
        }
    }
    for (const model::DailyChest& chest : Game::getStaticData().getDailyChests().getAll()) {
        add(chest.getPrice());
    }
    return riches;
}

void buyFromTheShop(Session& session, const Value& design) {
    const std::vector<std::string> keys = design["shop"].keys();
    for (const std::size_t row : spread(keys.size())) {
        const std::string& key = keys[row];
        const model::ShopItemPtr position = Game::getUser().getShop().getShopItemById(Value(key).toInt());
        if (!position || !position->getItem()) {
            continue;
        }
        const Holdings before = holdings();
        gui::buyFromShop(position)();
        session.wait(ANSWER_SECONDS);
        if (spent(before, holdings()) && !gained(before, holdings())) {
            throw Failure(fmt::format("shop row {} took its price and granted nothing", key));
        }
        toTheMap(session);
    }
}

void buyFromTheBank(Session& session) {
    for (const model::UserBankItemPtr& position : Game::getUser().getBank().getAll()) {
        if (!position->showInBank()) {
            continue;
        }
        const Holdings before = holdings();
        bool completed = false;
        Game::getBankController().onBuy(*position, [&completed] { completed = true; });
        session.wait(ANSWER_SECONDS);
        if (playtest::findNode("btn_buy")) {
            run(session, "tap btn_buy");
            session.waitUntil("the purchase to end", [&completed] { return completed; });
            session.wait(ANSWER_SECONDS);
            if (!gained(before, holdings())) {
                throw Failure(fmt::format("bank row {} was paid for and granted nothing", position->getId()));
            }
        }
        toTheMap(session);
        return;
    }
}

void openDailyChests(Session& session) {
    const std::vector<model::DailyChest>& chests = Game::getStaticData().getDailyChests().getAll();
    for (const std::size_t row : spread(chests.size())) {
        const model::DailyChest& chest = chests[row];
        const Holdings before = holdings();
        std::optional<Value> answer;
        model::Queries::buyDailyChest(chest.getId(),
                                      model::AMF::readInto([&answer](const Value& got) { answer = got; }));
        session.waitUntil("the chest to open", [&answer] { return answer.has_value(); });
        session.wait(ANSWER_SECONDS);
        if (!(*answer)["error"].truthy() && !gained(before, holdings())) {
            throw Failure(fmt::format("daily chest {} opened and granted nothing", chest.getId()));
        }
        toTheMap(session);
    }
}

} // namespace

void playDesign(const Value& design) {
    const host::TemporaryFolder storage;
    storeAsUpdate(storage.path(), core::FileLoader::DATA_FILE, design);
    // The server's refusals are warnings, and a design may well provoke them; errors are faults.
    Session session({.host = {.storageFolder = storage.path()}, .quiet = true, .expectedProblems = {"[W]["}},
                    keepUnflushed);

    // A new player is taken into the first level, and the map's Play goes on to the next.
    for (int level = 0; level < 2; ++level) {
        playtest::reachAim(session);
        winToTheMap(session, playtest::currentField()->getStats().getLevel().getId());
    }

    // Each restart reads the tables afresh, so only numbers are kept across them.
    struct Span {
        int from;
        int bossLevel; ///< 0 without a boss
    };
    std::vector<Span> spans;
    for (const model::Area& area : Game::getStaticData().getAreas().getAll()) {
        if (area.isEnabled()) {
            spans.push_back({area.getFromLevel(), area.getBoss() ? area.getBoss()->getBossLevel() : 0});
        }
    }
    std::ranges::sort(spans, {}, &Span::from);
    if (spans.empty()) {
        return;
    }
    // A player who has come as far as the last area, and can pay for anything.
    playtest::giveLevel(session, spans.back().from);
    playtest::giveField(session, "items", riches(design));
    buyFromTheShop(session, design);
    buyFromTheBank(session);
    openDailyChests(session);

    // The first level of each area and the bosses, played again as the map plays them, and the last area's first
    // level as the player reaches it.
    for (const Span& span : spans) {
        std::vector<int> again{span.from};
        if (span.bossLevel != 0) {
            again.push_back(span.bossLevel);
        }
        for (const int level : again) {
            if (level == spans.back().from) {
                continue;
            }
            gui::MainContainer::current()->playLevel(model::UserLevel(level));
            session.waitUntil("the level to start", [level] {
                const auto field = playtest::currentField();
                return field && field->getStats().getLevel().getId() == level;
            });
            playtest::reachAim(session);
            winToTheMap(session, level, true);
        }
    }
    playtest::reachAim(session);
    winToTheMap(session, spans.back().from);
}

} // namespace rollgrave::fuzz

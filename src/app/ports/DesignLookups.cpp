#include "app/ports/DesignLookups.h"

#include "app/ports/ShippedArt.h"
#include "core/Game.h"
#include "core/log/Log.h"
#include "engine/base/Amf3.h"
#include "gameplay/bosses/BossArt.h"
#include "model/Fields.h"
#include "model/user/UserData.h"
#include "model/user/progress/UserLevels.h"
#include "server/LocalServer.h"
#include "server/ScratchPlayer.h"
#include "server/rules/ChestRules.h"
#include "server/state/DataName.h"
#include "server/state/Transaction.h"
#include "social/transport/Query.h"

#include <cstdint>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

namespace rollgrave::app {
namespace {

/// Building the tables must not change the player's level group, which only an adopted design may.
Value withoutGroup(const Value& design) {
    Value tables = design;
    tables.erase("next_grp");
    return tables;
}

/// The areas that a player can reach: the map's first ones in map order, up to the first that cannot be played.
std::vector<const model::Area*> reachableAreas(const model::Areas& areas) {
    std::vector<const model::Area*> reachable;
    for (const model::Area& area : areas.getAll()) {
        if (!area.isEnabled()) {
            break;
        }
        reachable.push_back(&area);
    }
    return reachable;
}

/// What a buyer is given of a price's item beyond the price: more than the coins that may be flying to the counter, so
/// that the client's check never finds the buyer short and opens the bank, and room below the largest count for what a
/// purchase grants of the same item.
constexpr int RICHES = 1'000'000'000;

/// Leaves the design's bank holding one row while it lives. Buying a subscription refreshes the player's bank from the
/// design's whole bank, in the stored player and in the answer, and reads no row of it but the one bought: bought from
/// a bank of that row alone, each subscription costs the same however many rows the bank has, and the purchases of a
/// bank cost as much as its size rather than its square.
class BankOfOneRow {
public:
    BankOfOneRow(model::StaticData& tables, const std::string& key, const Value& row)
        : tables_(tables), whole_(tables.exchangeBank(Value::object().set(key, row))) {}
    ~BankOfOneRow() { tables_.exchangeBank(std::move(whole_)); }
    BankOfOneRow(const BankOfOneRow&) = delete;
    BankOfOneRow& operator=(const BankOfOneRow&) = delete;

private:
    model::StaticData& tables_;
    Value whole_;
};

/// A player whom the server may answer otherwise than a new one.
struct Buyer {
    const char* who;
    /// Makes the new scratch player into this one.
    void (*become)(server::ScratchPlayer& player, model::StaticData& tables);
    /// A purchase need not grant: every count is at its top, so nothing can be added to it.
    bool holdsEverything = false;
    /// A skin is dealt to them as itself, for they lack no ball.
    bool ownsEveryBall = false;
};

void giveEvery(server::ScratchPlayer& player, const model::StaticData& tables, bool (*wanted)(const model::Item&),
               int count) {
    for (const model::Item& item : tables.getItems().getAll()) {
        if (wanted(item)) {
            player.give(item, count);
        }
    }
}

const Buyer BUYERS[] = {
    {.who = "a new player", .become = [](server::ScratchPlayer&, model::StaticData&) {}},
    {.who = "a player who owns every ball and skin",
     .become =
         [](server::ScratchPlayer& player, model::StaticData& tables) {
             giveEvery(
                 player, tables,
                 [](const model::Item& item) {
                     return item.getType() == model::ItemType::BALLS || server::isSkin(item);
                 },
                 1);
         },
     .ownsEveryBall = true},
    {.who = "a player at the top of every count",
     .become =
         [](server::ScratchPlayer& player, model::StaticData& tables) {
             giveEvery(
                 player, tables, [](const model::Item&) { return true; }, model::clampCount(INT64_MAX));
         },
     .holdsEverything = true,
     .ownsEveryBall = true},
    {.who = "a player whose subscription runs",
     .become =
         [](server::ScratchPlayer& player, model::StaticData& tables) {
             for (const model::UserBankItemPtr& position : player.client().getBank().getAll()) {
                 if (position->isSubscription()) {
                     // The purchase reads the bank's row of the position's id alone.
                     std::optional<BankOfOneRow> alone;
                     if (const Value& bank = tables.getBank(); bank.has(position->getId())) {
                         alone.emplace(tables, position->getId(), bank[position->getId()]);
                     }
                     player.call("payment", Value::object(), encodeAmf3(Value::object({{"data", position->getId()}})));
                     return;
                 }
             }
         }},
    {.who = "a player in the last area",
     .become =
         [](server::ScratchPlayer& player, model::StaticData& tables) {
             const std::vector<const model::Area*> reachable = reachableAreas(tables.getAreas());
             if (const int before = reachable.empty() ? 0 : reachable.back()->getFromLevel() - 1; before > 0) {
                 player.winLevel(before);
             }
         }},
};

/// What a purchase of a row asks and promises, as the shop's, the bank's and the chests' readers have the row.
struct Sale {
    const model::ItemCount* price = nullptr; ///< Null for one paid in the store's money.
    const model::Drop* reward = nullptr;     ///< Rolled: one roll may come out empty where another grants.
};

/// Why a purchase by `buyer`, made with `before` and leaving `after`, is none that the game can sell; empty when it is
/// one. It takes its price and nothing else, and grants something, or rolls a reward that can: an item that it also
/// grants may take less of the price's item. A skin dealt as itself grants nothing.
std::string problemInPurchase(const Value& answer, const server::Holdings& before, const server::Holdings& after,
                              const Sale& sale, const Buyer& buyer, const model::Items& items) {
    if (answer.has("error")) {
        return fmt::format("the server refuses to sell it ({} {})", answer["error"].toText(), answer["msg"].textOr());
    }
    const auto counts = [&buyer](const model::Item& item) { return !buyer.ownsEveryBall || !server::isSkin(item); };
    bool grants = buyer.holdsEverything || (sale.reward && sale.reward->grantsAnything(counts));
    // Both are sorted by id, so they are walked side by side.
    auto held = before.begin();
    for (const auto& [id, count] : after) {
        while (held != before.end() && held->id < id) {
            ++held;
        }
        std::int64_t change = count - (held != before.end() && held->id == id ? held->count : 0);
        if (sale.price && sale.price->getItem()->getId() == id) {
            change += sale.price->getCount();
        }
        if (change < 0) {
            return fmt::format("a purchase takes {} of item {} beyond its price", -change, id);
        }
        if (!grants && change > 0) {
            const model::Item* item = items.getById(id);
            grants = !(item && server::isSkin(*item));
        }
    }
    return grants ? std::string() : "a purchase takes its price and grants nothing";
}

/// Buys once what `buy` asks the server for, from a player given enough for the price. `before` is room for what the
/// player held before, which the next purchase takes again.
template <class Buy>
std::string tryPurchase(server::ScratchPlayer& player, const Buyer& buyer, const Sale& sale, server::Holdings& before,
                        Buy buy) {
    if (sale.price) {
        const std::int64_t enough = std::int64_t{sale.price->getCount()} + RICHES;
        if (player.holding(sale.price->getItem()->getId()) < enough) {
            player.give(*sale.price->getItem(), model::clampCount(enough));
        }
    }
    player.takeHoldings(before);
    const core::CaughtErrors errors;
    const Value answer = buy();
    if (!errors.lines().empty()) {
        return "the game logs an error as it is bought: " + errors.first();
    }
    return problemInPurchase(answer, before, player.holdings(), sale, buyer, core::Game::getStaticData().getItems());
}

/// The purchases of the shop's rows as the shop window sends them, and of the bank's as a bank tester sends them, each
/// in its table's order: each buyer sends the same.
struct Purchases {
    struct ShopRow {
        std::string key;
        int id;
    };
    struct BankRow {
        std::string key;
        Value post;
    };

    explicit Purchases(const model::StaticData& tables) {
        for (const auto& [key, row] : tables.getShop()) {
            // A row that names no item is passed over by the shop.
            if (row["item"].truthy()) {
                shop.push_back({key, Value(key).toInt()});
            }
        }
        bank.reserve(tables.getBank().size());
        for (const auto& [key, row] : tables.getBank()) {
            bank.push_back({key, encodeAmf3(Value::object({{"data", key}}))});
        }
    }

    std::vector<ShopRow> shop;
    std::vector<BankRow> bank;
};

/// Buys each row of the shop, the bank and the daily chests once, as the game sends them: the shop window's purchase, a
/// bank tester's, which the store does not see, and a daily chest opened before it is free again.
std::string problemInPurchasesBy(server::ScratchPlayer& player, const Buyer& buyer, model::StaticData& tables,
                                 const Purchases& purchases) {
    server::Holdings before({});
    // The handlers only read their arguments, so one set of them is sent again with the row changed.
    social::Arguments asked(Value::object({{"shopid", ""}, {"count", 1}}));
    for (const auto& [key, id] : purchases.shop) {
        const model::ShopItemPtr position = player.client().getShop().getShopItemById(id);
        const Sale sale{.price = position ? &position->getPrice() : nullptr};
        const std::string problem = tryPurchase(player, buyer, sale, before, [&] {
            asked.getArgs.set("shopid", key);
            return player.call("itembuy", asked);
        });
        if (!problem.empty()) {
            return fmt::format("shop {}: {}", key, problem);
        }
    }
    // Walked by its keys, for a subscription's purchase gives the design another bank while it lasts: each row is
    // found again in the whole bank, which is back once the purchase is over.
    asked = social::Arguments(Value::object());
    for (const auto& [key, post] : purchases.bank) {
        const model::UserBankItemPtr position = player.client().getBank().getById(key);
        const Sale sale{.reward = position ? position->getBuyDrop() : nullptr};
        const std::string problem = tryPurchase(player, buyer, sale, before, [&] {
            std::optional<BankOfOneRow> alone;
            if (position && position->isSubscription()) {
                alone.emplace(tables, key, tables.getBank()[key]);
            }
            asked.postArgs.copyInPlace(post);
            return player.call("payment", asked);
        });
        if (!problem.empty()) {
            return fmt::format("bank {}: {}", key, problem);
        }
    }
    for (const int id : {model::DailyChest::COMMON, model::DailyChest::EPIC}) {
        const model::DailyChest* chest = tables.getDailyChests().getChestById(id);
        // Free again only a day from now, so that no tick of the clock lets the purchase go without its price.
        const std::string key = fmt::format("chest{}", id);
        player.changeUserMember(server::DataName::DAILY_CHESTS, [&](Value& chests) {
            chests.edit(key).set("tm", server::LocalServer::now() + server::Transaction::SECONDS_PER_DAY);
        });
        const Sale sale = chest ? Sale{&chest->getPrice(), chest->getDrop()} : Sale();
        Value answer;
        std::string problem = tryPurchase(player, buyer, sale, before, [&] {
            answer = player.call("buydailychest", Value::object({{"chest", id}}));
            return answer;
        });
        // The server starts a chest's wait again only when it gives the chest for nothing.
        if (problem.empty() && answer["user"]["daily_chests"].has(key)) {
            problem = "it was free as it was bought, so its price went unjudged";
        }
        if (!problem.empty()) {
            return fmt::format("daily_chests {}: {}", id, problem);
        }
    }
    return {};
}

} // namespace

DesignLookups::DesignLookups(const Value& design) {
    const core::CaughtErrors errors;
    tables_ = std::make_shared<model::StaticData>(withoutGroup(design));
    if (!errors.lines().empty()) {
        passedOver_ = "the game passes over a row of it: " + errors.first();
    }
}

std::string DesignLookups::problemInMap() const {
    const std::vector<model::Area>& areas = tables_->getAreas().getAll();
    // A new player starts in the first area of the map, and everybody plays on in the first one not yet finished.
    if (areas.empty()) {
        return "areas: the map has no area";
    }
    if (!areas.front().isEnabled()) {
        return fmt::format("areas {}: the map starts with an area that cannot be played", areas.front().getId());
    }
    // Every area that can be played, reached or not: the map is sorted by the areas' first levels, so one that runs
    // backwards may stand behind an area that cannot be played and leave the levels that it gave up in no area.
    for (const model::Area& area : areas) {
        if (area.isEnabled() && (area.getFromLevel() < 1 || area.getToLevel() < area.getFromLevel())) {
            return fmt::format("areas {}: its levels run from {} to {}", area.getId(), area.getFromLevel(),
                               area.getToLevel());
        }
    }
    return {};
}

std::string DesignLookups::problemInPurchases() const {
    // Each buyer starts as a new player over the design, who registered as the first one did: the one registration
    // stands for all, so the rows of the design's shop and bank are answered and read once.
    const Purchases purchases(*tables_);
    server::ScratchPlayer player(tables_);
    for (const Buyer& buyer : BUYERS) {
        if (&buyer != &BUYERS[0]) {
            player.startOver();
        }
        {
            const core::CaughtErrors errors;
            buyer.become(player, *tables_);
            if (!errors.lines().empty()) {
                return fmt::format("the game logs an error as it makes {}: {}", buyer.who, errors.first());
            }
        }
        if (std::string problem = problemInPurchasesBy(player, buyer, *tables_, purchases); !problem.empty()) {
            return fmt::format("{}, for {}", problem, buyer.who);
        }
    }
    return {};
}

std::string DesignLookups::problemInLevels(const core::LevelRecords& levels) const {
    // The map offers every level of an area that can be played, and its boss once those are won.
    for (const model::Area& area : tables_->getAreas().getAll()) {
        if (!area.isEnabled()) {
            continue;
        }
        for (int level = area.getFromLevel(); level <= area.getToLevel(); ++level) {
            if (!levels.has(level)) {
                return fmt::format("areas {}: its level {} has no record", area.getId(), level);
            }
        }
        if (const model::Boss* boss = area.getBoss(); boss && !levels.has(boss->getBossLevel())) {
            return fmt::format("areas {}: its boss stands on level {}, which the level table lacks", area.getId(),
                               boss->getBossLevel());
        }
    }
    const std::vector<const model::Area*> reachable = reachableAreas(tables_->getAreas());
    if (reachable.empty()) {
        return {};
    }
    // Winning a level leads to the next one that the table holds, so a level missing on the way stops every player
    // there.
    const int last = reachable.back()->getToLevel();
    if (!levels.has(1)) {
        return "level 1: the first level of the map has no record";
    }
    for (int level = 1; level < last; ++level) {
        if (model::UserLevels::getLevelAfter(level, levels) == level) {
            return fmt::format("level {}: the map goes on to it, and the level table lacks it", level + 1);
        }
    }
    for (const model::Area* area : reachable) {
        // The boss is offered once the area's levels are behind the player.
        if (area->getBoss() && model::UserLevels::getLevelAfter(area->getToLevel(), levels) == area->getToLevel()) {
            return fmt::format("areas {}: its boss is never offered, for the level table ends at level {}",
                               area->getId(), area->getToLevel());
        }
    }
    return {};
}

std::string DesignLookups::problemInBosses() const {
    const model::Bosses& bosses = tables_->getBosses();
    const auto shipped = [](std::string_view name) { return ShippedArt::get().armature(name); };
    for (const model::Boss& boss : bosses.getAll()) {
        // Of the rows that stand on one level, the field takes the first.
        if (bosses.getByLevel(boss.getBossLevel()) != &boss) {
            continue;
        }
        if (const std::string missing = gameplay::BossArt(boss, shipped).missing(); !missing.empty()) {
            return fmt::format("bosses {}: {}", boss.getId(), missing);
        }
    }
    return {};
}

} // namespace rollgrave::app

/*
 * Prepares the player's state at the start of a run and answers it whole. A player without a
 * registration time is first given the starting items and committed. Then adverts, offers, levels
 * against time, bank, chests and daily counters are brought up to date in the state, and copies of
 * the design's prices and shop are laid in. Only after all these steps does the user move into the
 * answer.
 */
#include "server/handlers/UserInfo.h"

#include "core/settings/Settings.h"
#include "engine/base/Text.h"
#include "server/rules/BankRules.h"
#include "server/rules/ChestRules.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"
#include "server/rules/OfferRules.h"
#include "server/rules/ProgressRules.h"
#include "server/rules/StarsEventRules.h"
#include "server/rules/WheelRules.h"

namespace rollgrave::server {
namespace {

void registerPlayer(Transaction& action) {
    const Value& start = design().getSettings()["StartUserItems"];
    // Stops at the first number without an item, so the entries must be numbered from 1 without
    // gaps: after item1, item2 and item4, item4 is not granted.
    for (int number = 1; model::numbered(start, "item", number).truthy(); ++number) {
        if (const auto entry = design().getItems().makeCount(model::numbered(start, "item", number),
                                                             model::numbered(start, "cnt", number))) {
            addItem(action, entry->getItem(), entry->getCount());
        }
    }
    // This is the mark that UserInfo::request looks for, so the starting items are not granted
    // again at later starts.
    action.state().getUser().set("regtm", action.now());
    action.answer().root().set("action", "register");
    action.commitForThisRunAndGoOn();
}

Value listBoostPrices() {
    Value boosts = Value::array();
    for (const auto& [key, rule] : design().getRules()) {
        const std::vector<std::string> data = split(rule["data"].textOr(), ":");
        // A rule with boost 2, data "a:7" and shop 15 puts "shop:15" under key "7" of boost 2. A
        // rule without a shop value is listed with its bank value instead, and one whose data has
        // no second part is left out.
        if (rule["boost"].truthy() && data.size() > 1) {
            const char* kind = rule["shop"].truthy() ? "shop" : "bank";
            boosts.edit(rule["boost"].toInt()).set(data[1], fmt::format("{}:{}", kind, rule[kind].toText()));
        }
    }
    return boosts;
}

/// A player keeps the limits of the day of registration.
void setEnergyLimits(Value& user) {
    if (!user.has("maxenrg")) {
        user.set("maxenrg", core::Settings::get().MAX_ENERGY);
    }
    if (!user.has("tmenrg")) {
        user.set("tmenrg", core::Settings::get().ENERGY_TIME);
    }
}

void giveStartingBall(Transaction& action) {
    // Tested at every start and not only at registration, so an older player who lacks the ball
    // gets it too, and one who has it gets no second.
    if (const model::Item* ball = itemNamed(model::ItemModel::DEFAULT_BALL); getItemCount(action, ball) == 0) {
        addItem(action, ball, 1);
    }
}

/// Due 24 hours after the last one, not at midnight.
void runDailyReset(Transaction& action) {
    if (action.now() - action.user()["last_day_time"].toInt64() >= Transaction::SECONDS_PER_DAY) {
        action.state().getUser().set("last_day_time", action.now()).set("free_ability_used", 0);
    }
}

} // namespace

Value UserInfo::request(Transaction& action) {
    // A setting saved during the very first start makes a "user" too, but not a registered one.
    if (!action.user().has("regtm")) {
        registerPlayer(action);
    }
    Value& user = action.state().getUser();
    // Overwrites what "changegrp" stored, which is why that choice lasts only until the next
    // start.
    user.set("grp", core::Settings::get().GROUP);
    checkAdverts(action);
    checkOffers(action);
    checkMarathon(action);
    checkTimedLevels(action);
    listPositionsAndCheckBank(action);
    setEnergyLimits(user);
    // Boost prices and shop are replaced whole, so nothing from an earlier design stays in the
    // player's state.
    action.state().getBoosts() = listBoostPrices();
    action.state().getShop() = design().getShop();
    user.set("wheel", listWheels());
    if (core::Settings::get().STARS_EVENTS_AVAILABLE) {
        getStarsEvent(action);
    }
    giveStartingBall(action);
    runDailyReset(action);
    resetChestsForKeys(action);
    checkDailyChests(action);

    // Must stay behind every step that changes the user: a change made below this line would be
    // missing from the answer.
    action.answer().getUser() = action.state().takeUserForAnswer();
    return action.commitForThisRun();
}

} // namespace rollgrave::server

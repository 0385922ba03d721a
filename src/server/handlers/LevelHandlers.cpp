/*
 * Handles the start and the end of a level, on the map or in an offer against time. A start may
 * cost energy. A win takes one of two paths: a map win records the level and pays its drop, an
 * offer win must first pass the checks on the offer's keys. Both paths then meet for the offers
 * check, the pickups and the analytics events. Stars events are touched only while the settings
 * have them available.
 */
#include "server/handlers/LevelHandlers.h"

#include "core/settings/Settings.h"
#include "engine/base/Text.h"
#include "model/tables/levels/LevelIds.h"
#include "server/rules/Design.h"
#include "server/rules/EnergyRules.h"
#include "server/rules/ItemRules.h"
#include "server/rules/OfferKeys.h"
#include "server/rules/OfferRules.h"
#include "server/rules/ProgressRules.h"
#include "server/rules/StarsEventRules.h"

namespace rollgrave::server {
namespace {

constexpr int RESULT_WIN = 1;
constexpr int LEVELS_PER_MILESTONE = 5;

// Both checks come before the energy is taken, so a refusal costs nothing. Energy equal to the
// need is enough: for a need of 5, 5 passes and 4 is refused.
Refusal spendOfferEnergy(Transaction& action, int offerId) {
    const model::Offer* offer = design().getOffers().getById(offerId);
    if (!offer) {
        return addError(DataError::INVALID_OFFER);
    }
    const int need = offer->getNeedEnergy();
    if (const int energy = getEnergy(action); energy < need) {
        return addError(DataError::NOT_ENAUGH_ENERGY, fmt::format("cur : {}; need : {}", energy, need));
    }
    delenergy(action, need);
    infoEnergy(action);
    return std::nullopt;
}

// The offer must be known, open ("id" not 0), within its time and not yet collected. OfferEnter
// sets "tm" to the end of the time, and a win in that very second still counts.
Refusal winOfferLevel(Transaction& action, int level) {
    const model::Offer* offer = design().getOffers().getById(action.intParam("offer"));
    const OfferKeys keys(action, action.intParam("offer"));
    if (!offer || keys.get("id").toInt() == 0) {
        return addError(DataError::INVALID_OFFER);
    }
    if (keys.get("tm").toInt64() < action.now()) {
        return addError(DataError::INVALID_TIME);
    }
    if (keys.isCollected()) {
        return addError(DataError::INVALID_OFFER);
    }
    winTimedLevel(action, *offer, level);
    return std::nullopt;
}

// Null for a boss level whose area is unknown: the win is then recorded without this reward.
const model::Drop* rewardOfLevel(const Transaction& action, int level) {
    if (!model::LevelIds::isBoss(level)) {
        return dropNamed(model::Drops::DROP_MAPEND);
    }
    const int areaId = action.intParam("area");
    const model::Area* area = expected(design().getAreas().getById(areaId), "area", areaId);
    return area ? area->getDrop() : nullptr;
}

void winMapLevel(Transaction& action, int level) {
    setLevel(action, level, RESULT_WIN);
    drop(action, rewardOfLevel(action, level));
    if (isCommonLevel(level) && core::Settings::get().STARS_EVENTS_AVAILABLE) {
        // Only the first part of the score is passed on: "1200:3" gives 1200.
        checkStarsEventOnLevelEnd(action, model::intAt(split(action.param("score").textOr(), ":"), 0));
    }
    checkAdverts(action, level);
    // Level 10 sends "mapend_10" besides the general "mapend" of LevelEnd, and level 12 sends only
    // the general one.
    if (level % LEVELS_PER_MILESTONE == 0) {
        action.addFirebaseEvent(fmt::format("mapend_{}", level), Value::object());
    }
}

// Counts of zero or less are skipped, so a request cannot take keys or tickets away. "lastTickets"
// keeps the figure of the latest win that brought tickets, as a win without them leaves it
// untouched.
void givePickups(Transaction& action) {
    if (const int keys = action.intParam("keys"); keys > 0) {
        giveItem(action, itemNamed(model::ItemModel::KEY), keys);
    }
    if (const int tickets = action.intParam("tickets"); tickets > 0) {
        giveItem(action, itemNamed(model::ItemModel::TICKET), tickets);
        action.state().getUser().set("lastTickets", tickets);
    }
}

} // namespace

Value LevelStart::request(Transaction& action) {
    if (action.intParam("lvl") == 0) {
        return addError(DataError::INVALID_LEVEL);
    }
    // An offer of 0 stands for a plain map level, which costs no energy here.
    if (const int offerId = action.intParam("offer"); offerId != 0) {
        if (const Refusal refusal = spendOfferEnergy(action, offerId)) {
            return *refusal;
        }
    }
    if (core::Settings::get().STARS_EVENTS_AVAILABLE) {
        checkStarsEventOnLevelStart(action);
    }
    return commitSuccess(action);
}

Value LevelEnd::request(Transaction& action) {
    if (!action.hasParam("lvl")) {
        return addError(DataError::INVALID_LEVEL);
    }
    if (!action.hasParam("rs")) {
        return addError(DataError::INVALID_LEVEL_RESULT);
    }
    const int level = action.intParam("lvl");
    const int result = action.intParam("rs");
    if (result == RESULT_WIN) {
        // The presence of "offer" chooses the path, not its value.
        if (!action.hasParam("offer")) {
            winMapLevel(action, level);
        } else if (const Refusal refusal = winOfferLevel(action, level)) {
            return *refusal;
        }
        checkOffers(action);
        givePickups(action);
    }
    // Sent for losses as well as wins. A refused offer win has returned before this and sends no
    // event.
    const Value outcome = Value::object({{"level", level}, {"rs", result}});
    action.addAppsFlyerEvent("mapend", outcome);
    action.addFirebaseEvent("mapend", outcome);
    return action.commit();
}

} // namespace rollgrave::server

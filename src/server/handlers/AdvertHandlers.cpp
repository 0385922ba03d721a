/*
 * Answers a finished advert, an advert's reward bought for its price, and the one free use of an
 * ability. Watching spends one view of the stored allowance, grants the shared reward, then any
 * repeat of an earlier reward, and is counted last. Buying pays first and grants the shared reward
 * only. A refusal at any step returns before the commit, so changes already made in the
 * transaction are not stored.
 */
#include "server/handlers/AdvertHandlers.h"

#include "model/user/ads/UserAdType.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"
#include "server/rules/OfferKeys.h"
#include "server/rules/ProgressRules.h"
#include "server/rules/StarsEventRules.h"
#include "server/rules/WheelRules.h"

namespace rollgrave::server {
namespace {

using model::UserAdType;

constexpr int VIEWS_PER_MILESTONE = 5;

std::string describeAdvert(int id) {
    return fmt::format("advert_id = {}", id);
}

std::string describeAllowance(const Transaction& action, int id) {
    return fmt::format("{}; count = {}", describeAdvert(id), action.user()[DataName::ADVERTS][id].toInt());
}

// The day is read from the keys of the marathon offer, and the design's entry for that day names
// the drop: day 3 repeats the "rwrd" of entry 3. Day 0 means there is nothing to repeat. The "ad"
// key is set before these checks, and a refusal leaves it unstored along with the rest.
Refusal doubleMarathonReward(Transaction& action, const model::Advert& advert) {
    const model::Offer* marathon = design().getOffers().getByType(model::UserOfferType::MARAPHONE);
    if (!marathon) {
        return addError("maraphone_no_reward", describeAllowance(action, advert.getId()));
    }
    const int day = OfferKeys(action, marathon->getId()).set("ad", 1).get("day").toInt();
    if (day == 0) {
        return addError("maraphone_no_reward_today", describeAllowance(action, advert.getId()));
    }
    const int dropId = marathon->getData()["days"][day]["rwrd"].toInt();
    const model::Drop* reward = design().getDrops().getById(dropId);
    if (!reward) {
        return addError(DataError::INVALID_DROP, fmt::format("drop = {}", dropId));
    }
    drop(action, reward);
    return std::nullopt;
}

// The event keeps the reward that may still be doubled under "rwrd". No event, no such member and
// one that does not parse all get the same refusal.
Refusal doubleStarsReward(Transaction& action) {
    Value* event = getStarsEvent(action);
    const auto reward = event && event->has("rwrd") ? model::Items::parseOne(event->get("rwrd")) : std::nullopt;
    if (!reward) {
        return addError(DataError::INVALID_ADVERT, "No reward to double");
    }
    // Removed so that the same prize cannot be doubled again.
    event->erase("rwrd");
    giveItem(action, reward->getItem(), reward->getCount());
    return std::nullopt;
}

// Gives only what is missing up to the multiple: 40 tickets with a multiplier of 3 add 80 to the
// 40 already received. A multiplier of 1 or less adds nothing, yet still uses up "lastTickets", so
// the next try is refused.
Refusal multiplyTickets(Transaction& action, int multiplier) {
    const std::int64_t tickets = action.user()["lastTickets"].toInt();
    if (tickets <= 0) {
        return addError(DataError::INVALID_ADVERT, "No reward to multiply");
    }
    if (multiplier > 1) {
        giveItem(action, itemNamed(model::ItemModel::TICKET), tickets * (multiplier - 1));
    }
    action.state().getUser().erase("lastTickets");
    return std::nullopt;
}

Refusal doubleGift(Transaction& action) {
    if (!action.hasParam("item")) {
        return addError(DataError::INVALID_ITEM, "no item");
    }
    const model::Item* item = design().getItems().getById(action.intParam("item"));
    if (!item) {
        return addError(DataError::INVALID_ITEM, "incorrect item");
    }
    dropItems(action, {{item, action.intParam("itemCnt")}});
    return std::nullopt;
}

/// The part of a kind's reward that only watching earns: another helping of something just received.
Refusal repeatLastReward(Transaction& action, const model::Advert& advert) {
    // Kinds are told apart by address, so they must be compared with the shared `UserAdType`
    // objects and not with copies. A kind not named here has nothing to repeat, which is no
    // refusal.
    const UserAdType* kind = UserAdType::getById(advert.getId());
    if (kind == &UserAdType::DOUBLE_MARAPHONE_REWARD) {
        return doubleMarathonReward(action, advert);
    }
    if (kind == &UserAdType::DOUBLE_STARS_EVENT_PRIZE) {
        return doubleStarsReward(action);
    }
    if (kind == &UserAdType::TICKETS_XN) {
        return multiplyTickets(action, advert.getValue());
    }
    return kind == &UserAdType::DOUBLE_REWARD_FROM_SERVER ? doubleGift(action) : std::nullopt;
}

/// The part of a kind's reward that can be watched for or bought. The two actions spell `noTankError` differently.
Refusal grantAdvertReward(Transaction& action, const model::Advert& advert, std::string_view noTankError) {
    // The advert's own drop comes first for every kind, and the kind may then add a tank's drop or
    // a wheel spin.
    drop(action, advert.getDrop());
    const UserAdType* kind = UserAdType::getById(advert.getId());
    if (kind == &UserAdType::TANK_PRIZE) {
        // The tank is that of the level before the one `getUserLevel` returns: 8 looks up level 7.
        const int level = getUserLevel(action) - 1;
        const model::TankPrize* tank = design().getTankPrizes().getTankByLevelId(level);
        if (!tank) {
            return addError(noTankError, fmt::format("level = {}", level));
        }
        drop(action, tank->getDrop());
    } else if (kind == &UserAdType::ADD_BALLS_START) {
        spinBallsWheel(action);
    } else if (kind == &UserAdType::PRIZE_INGAME) {
        spinPrizeWheel(action);
    }
    return std::nullopt;
}

// Views are counted over all adverts together, in the client data. The advert decides only whether
// the "af_ad_watched" events are sent.
void countView(Transaction& action, const model::Advert& advert) {
    Value& stored = action.state().getClientData().edit("ad_rwrd_watch");
    // Widened before adding, so that a count at the top of int does not overflow, then brought
    // back into range.
    const int views = model::clampCount(std::int64_t{stored.toInt()} + 1);
    stored = views;
    if (advert.needAppsFlyerEvent()) {
        action.addFacebookEvent("af_ad_watched", Value::object({{"id", advert.getId()}}));
        action.addAppsFlyerEvent("af_ad_watched", Value::object({{"id", advert.getId()}}));
    }
    // Views 5, 10, 15 and so on each send an event of their own name, such as "ad_rwrd_watch_10".
    if (views % VIEWS_PER_MILESTONE == 0) {
        action.addFirebaseEvent(fmt::format("ad_rwrd_watch_{}", views), Value::object());
    }
}

} // namespace

Value AdFinish::request(Transaction& action) {
    const int id = action.intParam("advert_id");
    const model::Advert* advert = design().getAdverts().getById(id);
    if (!advert) {
        return addError(DataError::INVALID_ADVERT, describeAdvert(id));
    }
    const int allowance = action.user()[DataName::ADVERTS][id].toInt();
    if (allowance <= 0) {
        return addError(DataError::INVALID_ADVERT, describeAllowance(action, id));
    }
    // The lowered allowance goes into both the stored player and the answer, so that the client
    // shows the same count. An allowance of 1 becomes 0, and the next view is refused.
    action.state().getAdverts().set(id, allowance - 1);
    action.answer().getAdverts().set(id, allowance - 1);
    if (const Refusal refusal = grantAdvertReward(action, *advert, "Unknotn tank for level")) {
        return *refusal;
    }
    if (const Refusal refusal = repeatLastReward(action, *advert)) {
        return *refusal;
    }
    // Comes after both rewards, so a refused view neither counts nor sends events.
    countView(action, *advert);
    return commitSuccess(action);
}

// Neither needs nor lowers the allowance, and the purchase does not count as a view.
Value AdFinishForMoney::request(Transaction& action) {
    const int id = action.intParam("advert_id");
    const model::Advert* advert = design().getAdverts().getById(id);
    if (!advert || !advert->getPrice()) {
        return addError(DataError::INVALID_ADVERT, describeAdvert(id) + (advert ? "; no price for ad" : ""));
    }
    // Paid before the reward is granted, so that what the reward brings cannot help to cover its
    // own price.
    if (const Refusal refusal = pay(action, *advert->getPrice())) {
        return *refusal;
    }
    if (const Refusal refusal = grantAdvertReward(action, *advert, "Unknown tank for level")) {
        return *refusal;
    }
    return commitSuccess(action);
}

// The stored flag allows one use, and later requests are refused while it is above 0. The plain
// commit leaves out the "rs" that `commitSuccess` adds.
Value AbilityFreeUse::request(Transaction& action) {
    if (action.user()["free_ability_used"].toInt() > 0) {
        return addError("Free ability already used");
    }
    action.setAndReport("free_ability_used", 1);
    return action.commit();
}

} // namespace rollgrave::server

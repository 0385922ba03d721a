/*
 * Runs the offers that depend on time: repeating bank offers, the daily marathon and levels to be
 * won against the clock. Each function finds its offers in the design, checks level and times, and
 * writes through `OfferKeys`, which puts a key into the state and the answer together. The stored
 * times decide whether a later call starts something again. `checkTimedLevels` lays out the
 * deadlines that `winTimedLevel` then moves.
 */
#include "server/rules/OfferRules.h"

#include "core/settings/Settings.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"
#include "server/rules/OfferKeys.h"
#include "server/rules/ProgressRules.h"

namespace rollgrave::server {
using model::UserOfferType;

void checkOffers(Transaction& action) {
    for (const UserOfferType* type : {&UserOfferType::UNIVERSAL, &UserOfferType::UNIVERSAL_2}) {
        const model::Offer* offer = design().getOffers().getByType(*type);
        if (!offer || getUserLevel(action) < offer->getStartLevel()) {
            continue;
        }
        OfferKeys keys(action, offer->getId());
        const int duration = offer->getData()["duration"].toInt();
        if (keys.get("ttl").toInt64() < action.now()) {
            // The new run counts from this call, not from the old end: with an end of 1000, a
            // duration of 600 and a call at 1500, it ends at 2100.
            const std::int64_t end = action.now() + duration;
            keys.set("ttl", end).set("tm", end).set("id", 1);
            keys.set("type", offer->getType()).set("pos", offer->getData()["pos"]);
        }
    }
    // Replacing the answer's keys loses nothing that `OfferKeys` wrote before, since the state
    // holds those too.
    action.answer().getOffers() = action.state().getOffers();
}

void checkMarathon(Transaction& action) {
    const model::Offer* offer = design().getOffers().getByType(UserOfferType::MARAPHONE);
    if (!offer || core::Settings::get().NEW_MARAPHONE || getUserLevel(action) < offer->getStartLevel()) {
        return;
    }
    const Value& days = offer->getData()["days"];
    const int dayCount = offer->getData()["d"].toInt();
    OfferKeys keys(action, offer->getId());
    keys.set("id", 1).set("type", offer->getType()).set("tm", OfferKeys::NEVER);
    for (int day = 1; day <= dayCount && days.has(day); ++day) {
        keys.set(fmt::format("rwrd:{}", day), days[day]["rwrd"]);
    }

    const int lastDay = keys.get("day").toInt();
    // Still the day of the last grant: the answer is refreshed, but nothing is granted and "ntm"
    // stays.
    if (action.now() < keys.get("ntm").toInt64()) {
        keys.set("day", std::max(lastDay, 1)).set("rwrd_day", "");
        return;
    }
    // Days away are not skipped: after day 3 comes day 4, however long the break. After the last
    // day the count returns to 1.
    const int today = lastDay < dayCount ? lastDay + 1 : 1;
    keys.set("day", today).set("ntm", action.nextDayStart()).set("rwrd_day", today);
    // The marathon's window presents this reward, so it stays out of the answer's "drop".
    for (const model::ItemCount& entry : roll(dropWithId(days[today]["rwrd"]))) {
        addItem(action, entry.getItem(), entry.getCount());
    }
}

void checkTimedLevels(Transaction& action) {
    for (const model::Offer* offer : design().getOffers().getAllByType(UserOfferType::LEVEL_FOR_TIME)) {
        OfferKeys keys(action, offer->getId());
        const std::int64_t earliest = action.user()["regtm"].toInt64() + offer->getData()["reg_tm"].toInt();
        // "ttl" is set to NEVER at the start below, which holds a started offer back from then on.
        // An offer refused here has nothing written, so a later call can still start it.
        if (keys.isCollected() || action.now() < std::max(keys.get("ttl").toInt64(), earliest) ||
            getUserLevel(action) < offer->getStartLevel()) {
            continue;
        }
        const std::int64_t end = action.now() + offer->getData()["time"].toInt();
        keys.set("tm", end).set("id", 1).set("type", offer->getType()).set("ttl", OfferKeys::NEVER).set("enter", 0);
        for (int position = 1; position <= std::ssize(offer->getLevelIds()); ++position) {
            keys.setLevelDeadline(position, position == 1 ? end : 0);
        }
    }
}

void winTimedLevel(Transaction& action, const model::Offer& offer, int level) {
    const std::vector<int> levels = offer.getLevelIds();
    const int last = static_cast<int>(levels.size());
    // The position of the level counted from 1, or 0 when the offer does not list it. In levels
    // 10, 20, 30, level 20 gives 2.
    const int won = static_cast<int>(levels.rend() - std::find(levels.rbegin(), levels.rend(), level));

    OfferKeys keys(action, offer.getId());
    std::int64_t deadline = action.now();
    // Walks back from the level just opened, adding time at each step, so earlier levels close
    // later. With two of three won and "r_time" of 10, 20 and 30 at 0, 1 and 2, level 3 closes at
    // now + 30, level 2 at now + 50 and level 1 at now + 60.
    for (int position = won; position >= 0; --position) {
        deadline += offer.getData()["r_time"][position].toInt();
        if (position < last) {
            keys.setLevelDeadline(position + 1, deadline);
        }
    }
    // `won > 0` keeps an offer without levels from rolling a reward. The roll is stored as text
    // here, and no item count changes.
    if (won == last && won > 0) {
        keys.set("rwrd", model::Items::getItemsForServer(roll(dropWithId(offer.getData()["rwrd"]))));
    }
}

} // namespace rollgrave::server

/*
 * Defines the fixed set of advert placements and the checks that decide whether one may be shown.
 * Each placement is a single constant object whose id leads to its row in the design tables, and
 * also to its pause counter. checkWeight holds adverts back from players who have paid enough, and
 * checkPause spaces them out. The checks don't call each other, so a caller that wants both must
 * ask both.
 */
#include "model/user/ads/UserAdType.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "engine/runtime/Runtime.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

namespace {

// The counters live apart from the placements because those are constants. A kind that is not in
// the map yet starts at 0, so its first check passes.
struct PauseCounters {
    std::map<int, int> byKindId;
};

} // namespace

// Each id must stay unique: it is the key for getById, for the advert's row and for the pause
// counter, so two placements with one id would share all three. With constinit the objects are
// ready before any code runs, so other static objects can use them without depending on the order
// of initialization.
constinit const UserAdType UserAdType::GET_MONEY{1, "get_money", REWARD};
constinit const UserAdType UserAdType::DOUBLE_WIN_REWARD{2, "double_win_reward", REWARD};
constinit const UserAdType UserAdType::DOUBLE_MARAPHONE_REWARD{3, "double_maraphone_reward", REWARD};
constinit const UserAdType UserAdType::ADD_BALLS_START{4, "add_balls_reward", REWARD};
constinit const UserAdType UserAdType::REMOVE_BOTTOM_ROW{5, "remove_bottom_row", REWARD};
constinit const UserAdType UserAdType::GOLDEN_AIM{6, "golden_aim", REWARD};
constinit const UserAdType UserAdType::PRIZE_INGAME{7, "prize_in_game", REWARD};
constinit const UserAdType UserAdType::DOUBLE_STARS_EVENT_PRIZE{8, "double_stars_event_prize", REWARD};
constinit const UserAdType UserAdType::TANK_PRIZE{9, "tank_prize", REWARD};
constinit const UserAdType UserAdType::TICKETS_XN{10, "tickets_xn", REWARD};
constinit const UserAdType UserAdType::MARAPHONE_MONEY{11, "maraphone_money", REWARD};
constinit const UserAdType UserAdType::GET_TICKETS{12, "get_tickets", REWARD};
constinit const UserAdType UserAdType::KEYS_MARAPHONE{13, "keys_maraphone", REWARD};
constinit const UserAdType UserAdType::START_LEVEL_ABILITY{14, "start_level_ability", REWARD};
constinit const UserAdType UserAdType::DOUBLE_REWARD_FROM_SERVER{15, "double_reward_from_server", REWARD};
constinit const UserAdType UserAdType::DAILY_CHEST_REWARD{16, "daily_chest_reward", REWARD};
constinit const UserAdType UserAdType::ENERGY{17, "energy_add", REWARD};
constinit const UserAdType UserAdType::BANNER_INGAME{51, "banner_in_game", BANNER};
constinit const UserAdType UserAdType::ENTER_GAME{101, "enter_game", INTERSTITIAL};
constinit const UserAdType UserAdType::LOSE_LEVEL{102, "lose level", INTERSTITIAL};
constinit const UserAdType UserAdType::WIN_LEVEL{103, "win level", INTERSTITIAL};

// A new placement must be added here as well, or getById won't find it. The length has to match
// the list: too many entries don't compile, while a spare slot would hold null, which the search
// in getById would dereference. The order has no effect on getById as long as the ids are unique.
constinit const std::array<const UserAdType*, 21> UserAdType::ALL{&GET_MONEY,
                                                                  &DOUBLE_WIN_REWARD,
                                                                  &DOUBLE_MARAPHONE_REWARD,
                                                                  &BANNER_INGAME,
                                                                  &ENTER_GAME,
                                                                  &WIN_LEVEL,
                                                                  &LOSE_LEVEL,
                                                                  &ADD_BALLS_START,
                                                                  &REMOVE_BOTTOM_ROW,
                                                                  &GOLDEN_AIM,
                                                                  &PRIZE_INGAME,
                                                                  &DOUBLE_STARS_EVENT_PRIZE,
                                                                  &GET_TICKETS,
                                                                  &TICKETS_XN,
                                                                  &TANK_PRIZE,
                                                                  &KEYS_MARAPHONE,
                                                                  &START_LEVEL_ABILITY,
                                                                  &MARAPHONE_MONEY,
                                                                  &DOUBLE_REWARD_FROM_SERVER,
                                                                  &DAILY_CHEST_REWARD,
                                                                  &ENERGY};

// Returns null for an unknown id, so an id that comes from data needs a check before use.
const UserAdType* UserAdType::getById(int id) {
    const auto found = std::ranges::find(ALL, id, &UserAdType::getId);
    return found == ALL.end() ? nullptr : *found;
}

// Looks the row up anew at each call and may find none; both checks below treat a null as "no
// restriction".
const Advert* UserAdType::getAdvert() const {
    return core::Game::getStaticData().getAdverts().getById(id_);
}

// Rewarded adverts pass untested, as does a minimum weight of 0. Otherwise the player's highest
// payment weight must lie below the minimum: with a minimum of 10, a weight of 9 still gets the
// advert and 10 does not.
bool UserAdType::checkWeight() const {
    const Advert* advert = isReward() ? nullptr : getAdvert();
    return !advert || advert->getMinWeight() == 0 ||
           core::Game::getUser().getPayingData().getPayWeightMax() < advert->getMinWeight();
}

// Asking changes the answer: each call for an interstitial with a row moves its counter on, so
// call it once per occasion and not just to look. Other kinds, and interstitials without a row,
// pass and leave the counters alone.
bool UserAdType::checkPause() const {
    const Advert* advert = isInterstitial() ? getAdvert() : nullptr;
    if (!advert) {
        return true;
    }
    int& counter = runState<PauseCounters>().byKindId[id_];
    // Read before the counter moves. With a value of 2 the counter runs 0, 1, 2 and back to 0, so
    // one call passes and the next two don't; with a value of 0 every call passes.
    const bool passes = counter == 0;
    counter = counter < advert->getValue() ? counter + 1 : 0;
    return passes;
}

// The list is the same for every placement. It is returned by reference, so it belongs to the
// settings and not to the caller.
const std::vector<std::string>& UserAdType::getPartnerTypePriority() const {
    return core::Settings::get().MEDIATORS;
}

} // namespace rollgrave::model

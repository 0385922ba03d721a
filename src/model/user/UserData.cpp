/*
 * Spreads each server answer over the parts of the player's data and answers the questions that
 * need an item table or the clock. An answer enters through changeUserDataFromServer, which takes
 * the session key and tester flags itself, passes the "user" object to applyUser, and dispatches
 * the update event last, so listeners see the finished state. A pushed reward is parked as text in
 * pendingServerDrop_ and claimed by checkServerDrop once the game has loaded.
 */
#include "model/user/UserData.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/GameTimer.h"
#include "core/analytics/ServerLogs.h"
#include "core/log/Log.h"
#include "core/log/Redactor.h"
#include "model/Fields.h"
#include "model/ports/Analytics.h"
#include "model/ports/Windows.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "social/Social.h"
#include "social/adapter/page/ExternalInterfaceController.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

constexpr int SECONDS_PER_DAY = 86400;

} // namespace

void UserData::init(const Value& answer) {
    ads_.start();
    changeUserDataFromServer(answer);
    // The server keeps the last reward until the next level starts, but its win window belongs to an earlier run.
    starsEvent_.resetCurrentReward();
}

// An empty answer returns before the dispatch, so listeners hear nothing of it. A key that is
// absent leaves the value of an earlier answer in place.
void UserData::changeUserDataFromServer(const Value& answer) {
    if (answer.isNone()) {
        return;
    }
    // An empty key in an answer does not overwrite the current one; only resetSSK clears it.
    if (answer["fstssk"].truthy()) {
        sessionKey_ = answer["fstssk"].toText();
        core::rememberSecret(sessionKey_);
    }
    takeField(answer["log_windows"], logWindows_);
    if (const Value& user = answer["user"]; !user.isNone()) {
        applyUser(answer, user);
    }
    // Runs after applyUser so that a drop in this very answer can be claimed. It also runs for
    // answers without "user", which gives a drop parked during loading another chance.
    checkServerDrop();

    takeField(answer["tester"], tester_);
    // Looks at the answer and not at tester_, so an answer that doesn't carry the key creates
    // nothing, even for a known tester.
    if (answer["tester"].toInt() > 0 && core::Game::isLoaded()) {
        core::Game::createCheates();
    }
    takeField(answer["pay_tester"], bankTester_);
    takeField(answer["ad_tester"], adTester_);
    setDispatchUpdate(true);
}

// The order matters: offers and boosts point at bank and shop positions.
void UserData::applyUser(const Value& answer, const Value& user) {
    if (!user["grp"].isNone()) {
        group_ = user["grp"].toInt();
        // plain: a change of group
        core::log(fmt::format("User group =  {}", group_));
    }
    if (!user["bank_prefix"].isNone()) {
        UserBank::updateBankPrefix(user["bank_prefix"].toText());
    }
    UserBank::updatePositions(user["bank_pos"]);
    resources_.update(user);
    // Gets the whole answer because the payment keys lie beside "user", not inside it.
    payingData_.update(answer);
    items_.update(user["items"]);
    settings_.update(user["flash"]);
    settings_.updateDayData(user["dayflash"]);
    personalData_.update(user);
    bank_.update(user["bank"]);
    levels_.update(user["levels"]);
    offers_.update(user["action"]);
    shop_.update(user["shop"]);
    // Reads shop_ and bank_, so both must have taken this answer already.
    boostShop_.update(user["boosts"], shop_, bank_);
    wheel_.update(user["wheel"]);
    starsEvent_.update(user["stars_event"]);
    balls_.update(user["balls"]);
    chests_.update(user["chests"]);
    dailyChests_.update(user["daily_chests"]);
    takeField(user["free_ability_used"], freeAbilityUsed_);
    takeField(user["sub_time"], subscriptionEnd_);
    ads_.update(user["adverts"]);
    takeField(user["regtm"], registrationTime_);
    if (user["notif_drop"].truthy()) {
        pendingServerDrop_ = user["notif_drop"].toText();
    }
}

bool UserData::checkServerDrop() {
    if (pendingServerDrop_.empty() || !core::Game::isLoaded()) {
        return false;
    }
    // The text is emptied before the request goes out, so a second call can't claim the same drop
    // again. Text that yields no items is discarded here too.
    const ItemList gifts = Items::parseItemCount(std::exchange(pendingServerDrop_, {}));
    if (gifts.empty()) {
        return false;
    }
    // The request names every gift, while the window shows just the first. The emptiness check
    // above is what makes front() valid.
    Queries::getServerDrop(gifts, [gift = gifts.front()](const Value& answer) {
        if (AMF::isSuccess(AMF::read(answer))) {
            Windows::get().showServerDrop(gift);
        }
    });
    return true;
}

void UserData::onLoad() {
    if (const auto* page = core::Game::getExternalInterfaceController()) {
        page->onGameStart();
    }
    core::Game::getLogs().onGameLoad();
    Analytics::get().onGameLoad();
}

void UserData::setDispatchUpdate(bool dispatch) {
    if (dispatch) {
        core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATED);
    }
}

int UserData::getMoney() const {
    return items_.getCount(core::Game::getStaticData().getItems().getMoneyItem());
}

bool UserData::isSuperAim() const {
    return items_.getCount(core::Game::getStaticData().getItems().getAim()) > 0;
}

std::string UserData::getUid() const {
    return social::Social::uid();
}

// The end itself no longer counts: with an end of 1000, the subscription is active at 999 and over
// at 1000.
bool UserData::isSubscribtionActive() const {
    return subscriptionEnd_ > core::GameTimer::get();
}

std::int64_t UserData::getTimerFromRegistration() const {
    return core::GameTimer::get() - registrationTime_;
}

// Counts spans of 24 hours from the moment of registration, not calendar days: 86399 seconds give
// day 0, 90000 give day 1. Without the check, an unknown registration time of 0 would turn the
// whole clock value into days.
int UserData::getCurDay() const {
    return registrationTime_ > 0 ? clampCount(getTimerFromRegistration() / SECONDS_PER_DAY) : 0;
}

} // namespace rollgrave::model

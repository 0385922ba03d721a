/*
 * Builds the game's requests and hands them to Social. A method puts its arguments in the query
 * string or the body and passes the query to a helper. Player actions go through sendLocked, which
 * blocks touches until the request ends, and shop purchases add a sound to that; loading, saving,
 * store payments and logging go through send without the lock. A caller's callback gets the answer
 * as Social delivers it, except in setPriceMobile, so reading it with AMF is left to the caller.
 * Methods without a callback parameter either read the answer for its common keys or ignore it.
 */
#include "model/protocol/Queries.h"

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/log/GlobalSettings.h"
#include "core/log/Log.h"
#include "core/log/ObjectLog.h"
#include "core/settings/Settings.h"
#include "core/sound/SoundController.h"
#include "core/util/DeviceTime.h"
#include "engine/base/Amf3.h"
#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "model/ports/Analytics.h"
#include "model/protocol/AMF.h"
#include "model/tables/items/Items.h"
#include "model/user/UserData.h"
#include "social/Social.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

using social::Action;
using social::Arguments;
using social::DataFormat;
using social::Query;
using social::Social;

// 30 seconds without activity, set for the two store payment queries; the other queries here keep
// the default of Query.
constexpr int PURCHASE_TIMEOUT_MS = 30000;

using Fields = std::initializer_list<std::pair<Key, Value>>;

// `get` becomes the query string and `post` the body. A body that is already encoded is passed in
// as bytes.
Query gameQuery(std::string action, Fields get = {}, Value post = {}) {
    return {Action::of(std::move(action), DataFormat::Binary), Arguments(Value::object(get), std::move(post))};
}

void send(Query query, AnswerCallback callback = {}, Callback onFailure = {}) {
    // Wraps the caller's failure callback, so that each query sent through here logs its error
    // first.
    auto onError = [onFailure = std::move(onFailure)](const social::SocialError& error, const social::QueryWrapper&) {
        core::logW("Error query " + error.toString());
        // A failed query calls stopOnline only in a loaded game outside a phone build; `onFailure`
        // is notified in either case.
        if (core::Game::isLoaded() && !core::BUILD_MOBILE()) {
            core::GameTimer::stopOnline();
        }
        notify(onFailure);
    };
    Social::request(std::move(query), std::move(callback), std::move(onError));
}

/// The lock goes with the answer, the failure or the callbacks themselves, whichever is first.
void sendLocked(Query query, AnswerCallback callback) {
    // Both callbacks hold a copy of this lock, so it outlives this function and ends with the
    // request.
    const core::TouchLock lock = core::Game::touchLock();
    auto onAnswer = [lock, callback = std::move(callback)](const Value& answer) {
        // Released before the caller is told, so the callback does not run under this lock and can
        // send another locked query.
        lock.release();
        notify(callback, answer);
    };
    // A failure only gives the lock back; nothing is passed to `callback` from here.
    send(std::move(query), std::move(onAnswer), [lock] { lock.release(); });
}

// The sound is tied to the arrival of an answer, not to its content, and starts before the
// callback reads it. Without a sound controller the purchase goes on silently.
void sendShopPurchase(Query query, AnswerCallback callback) {
    sendLocked(std::move(query), [callback = std::move(callback)](const Value& answer) {
        if (core::Game::hasSoundController()) {
            core::Game::getSoundController().playPurchase();
        }
        notify(callback, answer);
    });
}

/// The server expects these bodies as an array that has only named entries.
Bytes namedArray(const Value& otherData, Fields fields) {
    // An AMF3 array has a part for named entries besides its numbered ones, and the names merged
    // below go there. Starting from an object would encode a different type.
    Value body = Value::array();
    body.merge(otherData);
    body.merge(Value::object(fields));
    return encodeAmf3(body);
}

// Unlike a shop purchase, this takes no touch lock and tells the caller about a failure, so that
// the caller can react to a payment that got no answer.
void sendStorePurchase(std::string action, Bytes body, AnswerCallback callback, Callback onFailure) {
    Query query = gameQuery(std::move(action), {}, std::move(body));
    query.idleTimeout = PURCHASE_TIMEOUT_MS;
    send(std::move(query), std::move(callback), std::move(onFailure));
}

Query withStartParameters(Query query, std::initializer_list<std::string_view> names) {
    const Value parameters = Social::flashVars();
    for (const std::string_view name : names) {
        // A start parameter that is absent or empty is left out of the query string rather than
        // sent blank.
        if (parameters[name].truthy()) {
            query.args.getArgs.set(name, parameters[name]);
        }
    }
    return query;
}

Query withOffer(Query query, const PlayReport& play) {
    // The presence of the id decides, not its value, so an offer with id 0 would be sent too.
    if (play.offerId) {
        query.args.getArgs.set("offer", *play.offerId);
    }
    return query;
}

// Adds the start parameter "vcur" when it is set. getLang uses the same "getdata" action but does
// not send it.
void requestDataFile(std::string_view name, AnswerCallback callback) {
    send(withStartParameters(gameQuery("getdata", {{"data", name}}), {"vcur"}), std::move(callback));
}

} // namespace

void Queries::offerEnter(int offerId, AnswerCallback callback) {
    sendLocked(gameQuery("actionenter", {{"id", offerId}}), std::move(callback));
}

void Queries::getOfferReward(int offerId, AnswerCallback callback) {
    sendLocked(gameQuery("actionrwrs", {{"id", offerId}}), std::move(callback));
}

void Queries::buyDailyChest(int chestId, AnswerCallback callback) {
    sendLocked(gameQuery("buydailychest", {{"chest", chestId}}), std::move(callback));
}

void Queries::getServerDrop(const ItemList& prize, AnswerCallback callback) {
    sendLocked(gameQuery("getserverdrop", {}, Value::object({{"items", Items::getItemsForServer(prize)}})),
               std::move(callback));
}

void Queries::freeAbilityUse(AnswerCallback callback) {
    sendLocked(gameQuery("freeabilityuse"), std::move(callback));
}

void Queries::resetChestForKeys(AnswerCallback callback) {
    sendLocked(gameQuery("resetkeychests"), std::move(callback));
}

void Queries::openChestForKeys(int chestId, AnswerCallback callback) {
    sendLocked(gameQuery("openkeychest", {{"chest", chestId}}), std::move(callback));
}

void Queries::selectBall(int ballId, AnswerCallback callback) {
    sendLocked(gameQuery("ballselect", {{"ball", ballId}}), std::move(callback));
}

void Queries::unlockBall(int groupId, AnswerCallback callback) {
    sendLocked(gameQuery("ballunlock", {{"group", groupId}}), std::move(callback));
}

void Queries::gameStart(const PlayReport& play, AnswerCallback callback) {
    sendLocked(withOffer(gameQuery("mapstrt", {{"lvl", play.levelId}}), play), std::move(callback));
}

void Queries::gameEnd(const PlayReport& play, AnswerCallback callback) {
    // Stars and score share one field: 3 stars with a score of 12500 give "3:12500". The
    // statistics are not part of this list; they go in the body under "sts".
    const Fields result{{"lvl", play.levelId},     {"rs", play.result},
                        {"area", play.areaId},     {"score", fmt::format("{}:{}", play.stars, play.score)},
                        {"tickets", play.tickets}, {"keys", play.keys}};
    sendLocked(withOffer(gameQuery("mapend", result, Value::object({{"sts", play.serverStats}})), play),
               std::move(callback));
}

void Queries::adFinishForMoney(int adTypeId, AnswerCallback callback) {
    sendLocked(gameQuery("adfinishedformoney", {{"advert_id", adTypeId}}), std::move(callback));
}

// `otherData` is the whole body, while the advert's id and the time stay in the query string.
void Queries::adFinished(int adTypeId, std::int64_t milliseconds, AnswerCallback callback, const Value& otherData) {
    sendLocked(gameQuery("adfinished", {{"advert_id", adTypeId}, {"dtm", milliseconds}}, otherData),
               std::move(callback));
}

// `item` must not be null, as its id is read before anything is sent.
void Queries::itemUse(const Item* item, int count, AnswerCallback callback) {
    sendLocked(gameQuery("itemuse", {{"itemid", item->getId()}, {"cnt", count}}), std::move(callback));
}

// The argument names are not those of itemUse: "id" and "count" here, "itemid" and "cnt" there.
// `item` must not be null here either.
void Queries::setItem(const Item* item, int count, AnswerCallback callback) {
    sendLocked(gameQuery("setitem", {{"id", item->getId()}, {"count", count}}), std::move(callback));
}

void Queries::itemBuy(const ShopItem& position, int count, AnswerCallback callback) {
    sendShopPurchase(gameQuery("itembuy", {{"shopid", position.getId()}, {"count", count}}), std::move(callback));
}

// The item is taken from `position` now, because that reference need not live until the answer
// comes.
void Queries::itemBuyAndUse(const ShopItem& position, int count, int useCount, AnswerCallback callback) {
    sendShopPurchase(gameQuery("itembuyuse", {{"shopid", position.getId()}, {"cnt", count}, {"ucnt", useCount}}),
                     [item = position.getItem(), callback = std::move(callback)](const Value& answer) {
                         // The caller handles the answer first, so listeners to ITEM_BOUGHT run
                         // after its changes.
                         notify(callback, answer);
                         core::Game::getInstance().dispatchEvent(
                             core::UserDataEvent(core::UserDataEvent::ITEM_BOUGHT, item));
                     });
}

void Queries::getBackendServer(bool isLocal, AnswerCallback callback) {
    send(isLocal ? gameQuery("server", {{"noparts", 1}}) : gameQuery("server"), std::move(callback));
}

void Queries::getUserData(AnswerCallback callback) {
    send(withStartParameters(gameQuery("info"), {"ref", "fkey"}), std::move(callback));
}

void Queries::getData(AnswerCallback callback) {
    requestDataFile("data.amf", std::move(callback));
}

void Queries::getLang(const std::string& locale, AnswerCallback callback) {
    send(gameQuery("getdata", {{"data", fmt::format("lang_{}.amf", locale)}}), std::move(callback));
}

void Queries::getLevels(AnswerCallback callback) {
    requestDataFile("levels.amf", std::move(callback));
}

void Queries::getLevelsTo(AnswerCallback callback) {
    requestDataFile("levels_to.amf", std::move(callback));
}

// Addressed by a script's path instead of an action name, so it does not go through gameQuery and
// its binary format.
void Queries::getBFAuthKey(const std::string& userToken, const std::string& sessInfo, AnswerCallback callback) {
    const Value get = Value::object({{"userToken", userToken}, {"sessInfo", sessInfo}});
    send({Action::ofSubUrl("auth-bf.php"), Arguments(get)}, std::move(callback));
}

// An argument that is not given falls back to the player's current name or the profile's photo. An
// empty string counts as given and is sent as it is. On the network "nk" nothing is saved.
void Queries::saveUserName(const std::optional<std::string>& firstName, const std::optional<std::string>& avatar) {
    if (Social::network() == "nk") {
        return;
    }
    const UserData& user = core::Game::getUser();
    const social::Profile& profile = user.getSocialProfile();
    const auto adapter = Social::adapter();
    const auto currency = profile.currencyName();

    Query query = gameQuery("uname",
                            {{"sex", user.getSex()},
                             {"birthday", profile.bday()},
                             {"avatar", avatar.value_or(profile.photo())},
                             {"email", adapter ? adapter->userEmail() : ""}},
                            Value::object({{"un", firstName.value_or(user.getName())},
                                           {"lang", core::Settings::get().LOCALE},
                                           {"tz", core::DeviceTime::timezoneOffset()}}));
    // "cur" is added only when the profile names a currency, so the server can tell an unknown one
    // from an empty one.
    if (currency) {
        query.args.getArgs.set("cur", *currency);
    }
    core::log("geo = " + Social::flashVars()["geo"].textOr());
    core::log("currency = " + currency.value_or(""));
    send(withStartParameters(std::move(query), {"geo", "auth_token", "ref"}), AMF::readThen());
}

void Queries::saveReferalFromMobile(const std::string& referrer) {
    if (!core::BUILD_MOBILE()) {
        return;
    }
    // A referrer handed in wins; the one that Analytics knows is used only when it is empty. If
    // both are empty, nothing is sent.
    const std::string known = referrer.empty() ? Analytics::get().installReferrer() : referrer;
    if (!known.empty()) {
        // plain: a referral, when there is one
        core::log("Mobile ref = " + known);
        // No callback is given, so the answer is not read, unlike those of the other "uname"
        // queries.
        send(gameQuery("uname", {{"ref", known}}));
    }
}

// Uses the action of saveUserName but sends the token alone, without the name or the profile's
// fields.
void Queries::saveFCMToken(const std::string& token) {
    send(gameQuery("uname", {}, Value::object({{"fcm_token", token}})), AMF::readThen());
}

void Queries::saveAdvertId(const std::string& id) {
    send(gameQuery("uname", {}, Value::object({{"advert_id", id}})), AMF::readThen());
}

void Queries::saveData(const Value& data, AnswerCallback callback) {
    send(gameQuery("flash", {}, data), std::move(callback));
}

void Queries::saveDayData(const Value& data) {
    send(gameQuery("dayflash", {}, data), AMF::readThen());
}

void Queries::changeGroup(int group, AnswerCallback callback) {
    send(gameQuery("changegrp", {{"grp", group}}), std::move(callback));
}

// The ids travel as one text: "12" and "15" become "12,15".
void Queries::getFriends(const std::vector<std::string>& uids, AnswerCallback callback) {
    send(gameQuery("frnd", {}, Value::object({{"fids", join(uids, ",")}})), std::move(callback));
}

void Queries::online(bool bankWait) {
    if (!core::Game::isLoaded()) {
        return;
    }
    Query query = bankWait ? gameQuery("online", {{"bank_wait", 1}}) : gameQuery("online");
    // Only the query that waits for the bank is marked as queued; the plain one is explicitly not.
    query.action.queued = bankWait;
    // Goes to Social directly instead of through send, so a failure here neither logs the error
    // nor calls stopOnline.
    Social::request(std::move(query), AMF::readThen());
}

// The callback gets the answer after AMF has read it, so it must not read it a second time.
void Queries::setPriceMobile(const Value& data, AnswerCallback callback) {
    send(gameQuery("setprice", {}, namedArray({}, {{"data", data}})), AMF::readInto(std::move(callback)));
}

void Queries::checkPayment(const std::optional<std::string>& sign, const std::string& data, const Value& otherData,
                           AnswerCallback callback, Callback onFailure) {
    sendStorePurchase("check_payment", namedArray(otherData, {{"sign", sign}, {"data", data}}), std::move(callback),
                      std::move(onFailure));
}

// Sends the body of checkPayment with `allData` added as "all", under another action.
void Queries::paymentMobile(const std::optional<std::string>& sign, const std::string& data, const Value& otherData,
                            const Value& allData, AnswerCallback callback, Callback onFailure) {
    sendStorePurchase("payment", namedArray(otherData, {{"sign", sign}, {"data", data}, {"all", allData}}),
                      std::move(callback), std::move(onFailure));
}

void Queries::sendLog() {
    // The log can be sent before there is a player; the query then has no "uid".
    const auto& user = core::Game::services().user;
    const Value get = user ? Value::object({{"uid", user->getUid()}}) : Value();
    send({Action::ofSubUrl("crash_log.php"), Arguments(get, compressZlib(asBytes(core::GlobalSettings::get().log)))});
}

void Queries::flashLogs(const std::string& action, const Value& data) {
    if (action.empty()) {
        return;
    }
    core::log("action = " + action);
    // What a player writes to us is not for the log.
    if (action != "feedback") {
        core::ObjectLog::of(data);
    }
    core::log("=========");

    const auto& user = core::Game::services().user;
    // Window events are muted only by a player whose data say so; before there is a player they
    // are not.
    const bool mutedWindowEvent = (action == "winOpen" || action == "winClose") && user && !user->needLogWindows();
    // Feedback goes out even with FLASH_LOG off. A muted window event stays unsent whatever the
    // setting.
    if ((core::Settings::get().FLASH_LOG || action == "feedback") && !mutedWindowEvent) {
        // Missing data are encoded as null, so the body is still a valid AMF3 value.
        send(gameQuery("fllogs", {{"act", action}}, encodeAmf3(data.isNone() ? Value(nullptr) : data)));
    }
}

void Queries::logOnServer(const Value& object) {
    if (core::Settings::get().LOG_ERRORS) {
        // AMF calls this method for an answer that it cannot decode. Sending without a callback
        // keeps the answer to this report from being read there, where an unreadable one would
        // cause another report.
        send(gameQuery("errlogs", {}, Value::object({{"amf", object}})));
    }
}

void Queries::logQuery(const std::string& line) {
    if (core::Settings::get().LOG_QUERIES) {
        // plain: queries, when the settings ask for them
        core::log(line);
    }
}

} // namespace rollgrave::model

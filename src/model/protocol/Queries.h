#pragma once

#include "model/Callbacks.h"
#include "model/protocol/PlayReport.h"
#include "model/tables/items/ItemCount.h"

#include <cstdint>
#include <optional>

namespace rollgrave::model {

/// The client side of the game protocol: one function per action.
///
/// A callback receives the raw answer, to be passed through AMF::read. An answer with "error" is still an answer; after
/// a transport failure the callback is not called.
namespace Queries {

// These change the player's state, and hold a touch lock of their own until their answer or failure.
void offerEnter(int offerId, AnswerCallback callback = {});
void getOfferReward(int offerId, AnswerCallback callback = {});
void buyDailyChest(int chestId, AnswerCallback callback);
void getServerDrop(const ItemList& prize, AnswerCallback callback);
void freeAbilityUse(AnswerCallback callback);
void resetChestForKeys(AnswerCallback callback);
void openChestForKeys(int chestId, AnswerCallback callback);
void selectBall(int ballId, AnswerCallback callback);
void unlockBall(int groupId, AnswerCallback callback);
void gameStart(const PlayReport& play, AnswerCallback callback);
void gameEnd(const PlayReport& play, AnswerCallback callback);
void adFinishForMoney(int adTypeId, AnswerCallback callback = {});
void adFinished(int adTypeId, std::int64_t milliseconds, AnswerCallback callback = {}, const Value& otherData = {});
void itemUse(const Item* item, int count, AnswerCallback callback);
void setItem(const Item* item, int count, AnswerCallback callback = {});
/// Plays the purchase sound on any answer.
void itemBuy(const ShopItem& position, int count, AnswerCallback callback);
/// As itemBuy, and announces "item bought" after the callback.
void itemBuyAndUse(const ShopItem& position, int count, int useCount, AnswerCallback callback);

// Start-up.
void getBackendServer(bool isLocal, AnswerCallback callback);
void getUserData(AnswerCallback callback);
void getData(AnswerCallback callback);
void getLang(const std::string& locale, AnswerCallback callback);
void getLevels(AnswerCallback callback);
void getLevelsTo(AnswerCallback callback);
void getBFAuthKey(const std::string& userToken, const std::string& sessInfo, AnswerCallback callback);

// What is known about the player.
void saveUserName(const std::optional<std::string>& firstName = {}, const std::optional<std::string>& avatar = {});
/// Without a referrer, sends the one that the device knows, if any.
void saveReferalFromMobile(const std::string& referrer = {});
void saveFCMToken(const std::string& token);
void saveAdvertId(const std::string& id);
void saveData(const Value& data, AnswerCallback callback = {});
void saveDayData(const Value& data);
void changeGroup(int group, AnswerCallback callback);
void getFriends(const std::vector<std::string>& uids, AnswerCallback callback);
/// Does nothing until the game has loaded. With `bankWait`, later queries wait for its answer.
void online(bool bankWait = false);

// Purchases. `onFailure` hears of a transport failure.
/// The callback receives the answer already read.
void setPriceMobile(const Value& data, AnswerCallback callback = {});
void checkPayment(const std::optional<std::string>& sign, const std::string& data, const Value& otherData,
                  AnswerCallback callback, Callback onFailure = {});
void paymentMobile(const std::optional<std::string>& sign, const std::string& data, const Value& otherData,
                   const Value& allData, AnswerCallback callback, Callback onFailure = {});

// Reports.
/// Posts the whole in-memory log, compressed.
void sendLog();
/// Sends an analytics event, as far as the settings and the player's window logging allow.
void flashLogs(const std::string& action, const Value& data = {});
void logOnServer(const Value& object);
void logQuery(const std::string& line);

} // namespace Queries

} // namespace rollgrave::model

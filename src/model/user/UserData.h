#pragma once

#include "model/ports/Presenter.h"
#include "model/user/UserItems.h"
#include "model/user/UserPayingData.h"
#include "model/user/UserPersonalData.h"
#include "model/user/UserResources.h"
#include "model/user/UserSettings.h"
#include "model/user/ads/UserAds.h"
#include "model/user/offers/UserOffers.h"
#include "model/user/progress/UserAreas.h"
#include "model/user/progress/UserLevels.h"
#include "model/user/rewards/UserBalls.h"
#include "model/user/rewards/UserChests.h"
#include "model/user/rewards/UserDailyChests.h"
#include "model/user/rewards/UserStarsEvent.h"
#include "model/user/rewards/UserWheel.h"
#include "model/user/shop/Shop.h"
#include "model/user/shop/UserBank.h"
#include "model/user/shop/UserBoostShop.h"

namespace rollgrave::model {

/// The client's picture of the player. The server owns the truth: every change arrives in an answer.
class UserData {
public:
    /// The design tables must exist already.
    UserData() = default;
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    /// Starts from the answer to "info". The object must be the game's user by now.
    void init(const Value& answer);
    /// Applies the keys that the answer has, then dispatches "user data updated".
    void changeUserDataFromServer(const Value& answer);
    /// Claims a reward that the server pushed, once the game has loaded. True when a claim was sent.
    bool checkServerDrop();
    /// Tells the server log and the analytics that the game has loaded.
    void onLoad();
    /// With true, dispatches "user data updated" at once.
    void setDispatchUpdate(bool dispatch);

    UserItems& getItems() { return items_; }
    UserResources& getResources() { return resources_; }
    UserSettings& getSettings() { return settings_; }
    UserPersonalData& getPersonalData() { return personalData_; }
    UserPayingData& getPayingData() { return payingData_; }
    UserLevels& getLevels() { return levels_; }
    UserAreas& getAreas() { return areas_; }
    UserBalls& getBalls() { return balls_; }
    UserBank& getBank() { return bank_; }
    UserBoostShop& getBoostShop() { return boostShop_; }
    UserChests& getChests() { return chests_; }
    UserDailyChests& getDailyChests() { return dailyChests_; }
    UserStarsEvent& getStarsEvent() { return starsEvent_; }
    UserWheel& getWheel() { return wheel_; }
    UserAds& getAds() { return ads_; }
    UserOffers& getOffers() { return offers_; }
    Shop& getShop() { return shop_; }

    /// The id of the current common level.
    int getLevel() const { return levels_.getCurrentLevelId(); }
    int getMoney() const;
    bool isSuperAim() const;
    int getEnergy() const { return resources_.getEnergy(); }
    int getEnergyMax() const { return resources_.getEnergyMax(); }
    int getTimeLeftForEnergy() const { return resources_.getTimeLeftForEnergy(); }
    int getEnergyRefillTime() const { return resources_.getEnergyRefillTime(); }
    bool isSound() const { return settings_.isSound(); }

    std::string getUid() const;
    std::string getName() const { return personalData_.getName(); }
    int getSex() const { return personalData_.getSex(); }
    const social::Profile& getSocialProfile() const { return personalData_.getSocialProfile(); }
    void setSocialProfile(social::Profile profile) { personalData_.setSocialProfile(std::move(profile)); }
    const std::string& getFirstNameOnServer() const { return personalData_.getFirstNameOnServer(); }
    void setFirstNameOnServer(const std::string& name) { personalData_.setFirstNameOnServer(name); }
    ClipPtr getAvatar(double width = 50) const { return personalData_.getAvatar({.width = width}); }

    /// The level group, which selects variants of the common levels; 0 until an answer names it.
    int getGroup() const { return group_; }
    bool needLogWindows() const { return logWindows_; }
    const std::string& getSessionKey() const { return sessionKey_; }
    void resetSSK() { sessionKey_.clear(); }
    bool isTester() const { return tester_; }
    bool isBankTester() const { return bankTester_; }
    /// A bank tester's purchases are credited without the store; an answer of the server names one.
    void setBankTester(bool tester) { bankTester_ = tester; }
    bool isAdTester() const { return adTester_; }
    bool isFreeAbilityUsed() const { return freeAbilityUsed_; }
    bool isSubscribtionActive() const;
    /// Seconds.
    std::int64_t getTimerFromRegistration() const;
    /// Whole days since registration: 0 on the first day, and while the registration time is unknown.
    int getCurDay() const;

private:
    void applyUser(const Value& answer, const Value& user);

    UserItems items_;
    UserResources resources_;
    UserSettings settings_;
    UserPersonalData personalData_;
    UserPayingData payingData_;
    UserLevels levels_;
    UserAreas areas_;
    UserBalls balls_;
    UserBank bank_;
    UserBoostShop boostShop_;
    UserChests chests_;
    UserDailyChests dailyChests_;
    UserStarsEvent starsEvent_;
    UserWheel wheel_;
    UserAds ads_;
    UserOffers offers_;
    Shop shop_;

    std::string sessionKey_;
    /// An item list text.
    std::string pendingServerDrop_;
    std::int64_t subscriptionEnd_ = 0;
    std::int64_t registrationTime_ = 0;
    int group_ = 0;
    bool logWindows_ = true;
    bool freeAbilityUsed_ = false;
    bool tester_ = false;
    bool bankTester_ = false;
    bool adTester_ = false;
};

} // namespace rollgrave::model

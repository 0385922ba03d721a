#pragma once

#include "model/ports/Presenter.h"
#include "social/Profile.h"

#include <map>

namespace rollgrave::model {

class Item;

/// One of the player's friends: their network profile, joined with the game server's record of them.
class Friend {
public:
    static constexpr std::string_view FAKE_UID = "fake";
    static constexpr int FEMALE = 0;
    static constexpr int MALE = 1;

    explicit Friend(social::Profile profile, bool inApp = true) : profile_(std::move(profile)), inApp_(inApp) {}

    /// Whether the uid stands for a placeholder rather than a person.
    static bool isFakeUid(std::string_view uid) { return uid == FAKE_UID || uid == "ad"; }

    void loadFromServer(const Value& record) { update(record, record["frdata"]); }
    /// The record only fills the profile's gaps. `frdata`, when given, decides the bonus over the record.
    void update(const Value& record, const Value& frdata = {});

    const social::Profile& getProfile() const { return profile_; }
    const std::string& getUid() const { return profile_.uid(); }
    std::string getName() const;
    std::string getLastName() const;
    std::string getFullName() const;
    int getGender() const { return profile_.gender() == social::Profile::GENDER_FEMALE ? FEMALE : MALE; }
    std::string getGenderStr() const { return getGender() == FEMALE ? "f" : "m"; }
    /// The request's address is replaced by the friend's.
    ClipPtr getAvatar(AvatarRequest request = {}, bool loadBig = false) const;

    bool isFake() const { return isFakeUid(getUid()); }
    bool isMe() const;
    bool isInApp() const { return inApp_; }
    /// Whether the friend's bonus is still to be had.
    bool isBonus() const { return bonus_; }
    int getFriendsCount() const { return friendsCount_; }
    int getItemCount(const Item* item) const;
    int getMoney2() const;

    /// Away for three days or more, and not woken.
    bool isSleep() const;

    // These marks last for the run.
    void onWakeUp() { woken_ = true; }
    bool isWakeuped() const { return woken_; }
    void setLifeSended() { lifeSent_ = true; }
    bool isLifeSended() const { return lifeSent_; }
    void setMoneySended() { moneySent_ = true; }
    bool isMoneySended() const { return moneySent_; }

private:
    social::Profile profile_;
    std::map<int, int> items_;
    std::int64_t lastActiveTime_ = 0;
    int friendsCount_ = 0;
    bool inApp_;
    bool bonus_ = false;
    bool woken_ = false;
    bool lifeSent_ = false;
    bool moneySent_ = false;
};

using FriendPtr = std::shared_ptr<Friend>;
using FriendList = std::vector<FriendPtr>;

} // namespace rollgrave::model

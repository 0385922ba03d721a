#pragma once

#include "model/user/offers/UserOffer.h"

namespace rollgrave::model {

class Drop;

/// The daily marathon: a reward for each day of a week on which the player comes back.
class UserOfferMaraphone final : public UserOffer {
public:
    explicit UserOfferMaraphone(int id) : UserOffer(id, UserOfferType::MARAPHONE) {}

    void update(const Value& action) override;
    bool needToShowInPanel() const override { return false; }

    int getWeek() const { return week_; }
    /// One drop per day; null for a day that the design leaves out.
    const std::vector<const Drop*>& getRewards() const { return rewards_; }
    /// Days count from 1.
    int getCurDay() const { return currentDay_; }
    int getMaxDay() const { return DAYS; }
    bool isDayFinished(int day) const { return day <= currentDay_; }
    /// The day whose reward was granted at this start; 0 for none.
    int getRewardDay() const { return rewardDay_; }
    /// Whether there is no reward left to present.
    bool isRewarded() const { return rewarded_; }
    void onReward() { rewarded_ = true; }
    /// Whether the advert that doubles a reward has been watched.
    bool wasAd() const { return wasAd_; }

private:
    static constexpr int DAYS = 7;

    std::vector<const Drop*> rewards_;
    int week_ = 1;
    int currentDay_ = 1;
    int rewardDay_ = 0;
    bool rewarded_ = false;
    bool wasAd_ = false;
};

} // namespace rollgrave::model

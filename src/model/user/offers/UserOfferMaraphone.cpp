/*
 * Reads an offer's daily rewards and its week, day and advert state from an answer, after the base
 * class has taken the end time.
 */
#include "model/user/offers/UserOfferMaraphone.h"

#include "core/Game.h"
#include "model/tables/StaticData.h"

#include <fmt/format.h>

namespace rollgrave::model {

void UserOfferMaraphone::update(const Value& action) {
    UserOffer::update(action);
    // The list is rebuilt as a whole, and only when the answer holds the first day's reward.
    if (!field(action, "rwrd:1").isNone()) {
        rewards_.clear();
        for (int day = 1; day <= DAYS; ++day) {
            rewards_.push_back(
                core::Game::getStaticData().getDrops().resolve(field(action, fmt::format("rwrd:{}", day))));
        }
    }
    takeField(field(action, "week"), week_);
    takeField(field(action, "rwrd_day"), rewardDay_);
    if (rewardDay_ == 0) {
        rewarded_ = true;
    }
    takeField(field(action, "day"), currentDay_);
    takeField(field(action, "ad"), wasAd_);
}

} // namespace rollgrave::model

/*
 * Rebuilds the steps of the stars event from numbered fields and merges in the star count and the
 * reward just won.
 */
#include "model/user/rewards/UserStarsEvent.h"

#include "model/Fields.h"
#include "model/tables/items/Items.h"

namespace rollgrave::model {

void UserStarsEvent::update(const Value& starsEvent) {
    if (starsEvent.isNone()) {
        return;
    }
    steps_.clear();
    // Stops at the first "st_" field that is missing or 0, so numbering must have no holes. A step
    // whose reward cannot be parsed is left out, but later steps keep their own numbers.
    for (int step = 1; numbered(starsEvent, "st_", step).toInt() != 0; ++step) {
        if (const auto reward = Items::parseOne(numbered(starsEvent, "rwrd_", step))) {
            steps_.emplace_back(step, numbered(starsEvent, "st_", step).toInt(), *reward);
        }
    }
    takeField(starsEvent["stars_got"], starsGot_);
    // Without a new reward the old one stays until resetCurrentReward.
    if (const auto reward = Items::parseOne(starsEvent["rwrd"])) {
        currentReward_ = reward;
    }
}

} // namespace rollgrave::model

/*
 * Derives the energy from the clock at each call instead of counting it up. The one moving part is
 * the stored time at which the counter was empty.
 */
#include "model/user/UserResources.h"

#include "core/GameTimer.h"
#include "model/Fields.h"

#include <algorithm>

namespace rollgrave::model {

void UserResources::update(const Value& user) {
    if (const Value& emptied = user["energy"]; !emptied.isNone()) {
        std::int64_t time = timeWhenEmpty_.value_or(0);
        takeField(emptied, time);
        timeWhenEmpty_ = time;
    }
    takeField(user["addenrg"], bonus_);
    takeField(user["maxenrg"], maximum_);
    takeField(user["tmenrg"], secondsPerUnit_);
}

// The cap applies before the bonus: with a maximum of 5, 600 seconds per unit, 1500 seconds passed
// and a bonus of 1, 2 units have grown back and the result is 3.
int UserResources::getEnergy() const {
    const std::int64_t regenerated =
        secondsPerUnit_ > 0 && timeWhenEmpty_ ? secondsSinceEmpty() / secondsPerUnit_ : maximum_;
    return clampCount(std::min<std::int64_t>(regenerated, maximum_) + bonus_);
}

// In the same example 1500 % 600 is 300, so 300 seconds remain. Bonus units count towards the
// maximum here and can bring the result to 0 early.
int UserResources::getTimeLeftForEnergy() const {
    if (secondsPerUnit_ <= 0 || getEnergy() >= maximum_) {
        return 0;
    }
    return secondsPerUnit_ - static_cast<int>(secondsSinceEmpty() % secondsPerUnit_);
}

// The player can set the clock back to before the counter was empty.
std::int64_t UserResources::secondsSinceEmpty() const {
    return std::max<std::int64_t>(core::GameTimer::get() - timeWhenEmpty_.value_or(0), 0);
}

} // namespace rollgrave::model

#include "server/rules/EnergyRules.h"

#include "model/Fields.h"

#include <algorithm>
#include <string_view>

namespace rollgrave::server {
namespace {

/// The time at which the counter was empty, or `fullMark` when it has none: one that was never spent is full at any
/// clock. The member is found once, unless it is there and holds undefined.
std::int64_t storedEmptyTimeIn(const Value& user, std::int64_t fullMark) {
    const Value& stored = user["energy"];
    return !stored.isUndefined() || user.has("energy") ? stored.toInt64() : fullMark;
}

struct EnergyCounter {
    explicit EnergyCounter(const Transaction& action) : EnergyCounter(action.user(), action.now()) {}
    EnergyCounter(const Value& user, std::int64_t now)
        : secondsPerUnit(model::clampCount(user["tmenrg"].toInt64())),
          maximum(model::clampCount(user["maxenrg"].toInt64())), bonus(model::clampCount(user["addenrg"].toInt64())),
          fullMark(now - secondsPerUnit * maximum), storedEmptyTime(storedEmptyTimeIn(user, fullMark)),
          // A counter that was empty later than now, as a clock set back finds it, is empty, not in debt.
          emptyTime(std::min(storedEmptyTime, now)) {}

    /// Whether the counter waits for the clock to catch up with the time at which it was empty.
    bool waitsForClock() const { return storedEmptyTime > emptyTime; }

    std::int64_t secondsPerUnit;
    std::int64_t maximum;
    std::int64_t bonus;
    std::int64_t fullMark; ///< A counter that was empty at this time or before is full now.
    std::int64_t storedEmptyTime;
    std::int64_t emptyTime;
};

} // namespace

int getEnergy(const Transaction& action) {
    return getEnergy(action.user(), action.now());
}

int getEnergy(const Value& user, std::int64_t now) {
    const EnergyCounter counter(user, now);
    const bool isFull = counter.emptyTime <= counter.fullMark;
    const std::int64_t units = isFull ? counter.maximum : (now - counter.emptyTime) / counter.secondsPerUnit;
    return model::clampCount(units + counter.bonus);
}

void addenergy(Transaction& action, int count, bool overadd) {
    const EnergyCounter counter(action);
    PlayerRecord& state = action.state();
    // Moving the empty time of a counter that waits for the clock would give it back the time that it waits.
    if (counter.waitsForClock()) {
        state.editUserMember("addenrg") = model::clampCount(counter.bonus + count);
        return;
    }
    if (counter.bonus > 0 || counter.emptyTime < counter.fullMark || counter.secondsPerUnit == 0) {
        if (overadd) {
            state.editUserMember("addenrg") = model::clampCount(counter.bonus + count);
        }
        return;
    }
    const std::int64_t emptyTime = counter.emptyTime - counter.secondsPerUnit * count;
    if (emptyTime < counter.fullMark && overadd) {
        state.editUserMember("addenrg") = (counter.fullMark - emptyTime) / counter.secondsPerUnit;
    }
    state.editUserMember("energy") = std::max(emptyTime, counter.fullMark);
}

void delenergy(Transaction& action, int count) {
    const EnergyCounter counter(action);
    PlayerRecord& state = action.state();
    if (counter.bonus > 0) {
        state.editUserMember("addenrg") = model::clampCount(counter.bonus - count);
    }
    if (const std::int64_t rest = count - counter.bonus; rest > 0) {
        const std::int64_t start = std::max(counter.emptyTime, counter.fullMark);
        // Nothing goes below zero, and a counter that waits for the clock goes on waiting.
        state.editUserMember("energy") =
            std::max(std::min(start + counter.secondsPerUnit * rest, action.now()), counter.storedEmptyTime);
    }
}

void infoEnergy(Transaction& action) {
    // The answer's "user" is made at the first field that the player has, as a report of it would make it.
    const Value& user = action.user();
    Value* answered = nullptr;
    for (const std::string_view field : {"tmenrg", "maxenrg", "addenrg", "energy"}) {
        // Found once, unless it is there and holds undefined.
        if (const Value& held = user[field]; !held.isUndefined() || user.has(field)) {
            answered = answered ? answered : &action.answer().getUser();
            answered->set(field, held);
        }
    }
}

} // namespace rollgrave::server

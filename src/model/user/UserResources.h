#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <optional>

namespace rollgrave::model {

/// The player's energy: a counter that regenerates up to a maximum, and bonus units on top of it.
class UserResources {
public:
    void update(const Value& user);

    int getEnergy() const;
    /// Seconds to the next unit; 0 at or above the maximum.
    int getTimeLeftForEnergy() const;
    /// Seconds per unit.
    int getEnergyRefillTime() const { return secondsPerUnit_; }
    int getEnergyMax() const { return maximum_; }

private:
    std::int64_t secondsSinceEmpty() const;

    /// The server time at which the counter stood at 0; none for a counter never spent, which is full at any clock.
    std::optional<std::int64_t> timeWhenEmpty_;
    int bonus_ = 0;
    int maximum_ = 0;
    int secondsPerUnit_ = 0;
};

} // namespace rollgrave::model

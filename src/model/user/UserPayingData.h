#pragma once

#include "engine/base/Value.h"

#include <cstdint>

namespace rollgrave::model {

/// Whether and how much the player has paid, and the notice that follows a payment.
class UserPayingData {
public:
    /// Takes the whole answer.
    void update(const Value& answer);

    bool isPaying() const { return lastPayingTime_ > 0; }
    std::int64_t getLastPayingTime() const { return lastPayingTime_; }
    int getPayWeightMax() const { return weightMax_; }
    int getPayWeightSum() const { return weightSum_; }

    /// Shows what the answer's payment brought; while the game is loading, holds it back for onGameLoad.
    void payment(const Value& answer);
    void onGameLoad();

private:
    Value heldBack_;
    std::int64_t lastPayingTime_ = 0;
    int weightMax_ = 0;
    int weightSum_ = 0;
};

} // namespace rollgrave::model

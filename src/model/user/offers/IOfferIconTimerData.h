#pragma once

#include "model/ports/Art.h"

#include <limits>

namespace rollgrave::model {

/// What an offer icon asks of the thing that it stands for.
class IOfferIconTimerData {
public:
    /// The time left of something that does not run out; it shows no countdown.
    static constexpr int NO_COUNTDOWN = std::numeric_limits<int>::max();

    virtual ~IOfferIconTimerData() = default;

    /// Seconds.
    virtual int getTimeLeft() const = 0;
    virtual ClipPtr getIcon() = 0;
};

} // namespace rollgrave::model

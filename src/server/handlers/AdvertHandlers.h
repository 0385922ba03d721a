#pragma once

#include "server/handlers/ActionHandler.h"

namespace rollgrave::server {

/// "adfinished": an advert was watched. Takes one of the day's allowance and grants the kind's reward.
struct AdFinish {
    static Value request(Transaction& action);
};

/// "adfinishedformoney": the reward of an advert for its price, whatever is left of the allowance.
struct AdFinishForMoney {
    static Value request(Transaction& action);
};

/// "freeabilityuse": the day's free spin of the ability roulette.
struct AbilityFreeUse {
    static Value request(Transaction& action);
};

} // namespace rollgrave::server

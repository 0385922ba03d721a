#pragma once

#include "server/handlers/ActionHandler.h"

namespace rollgrave::server {

/// "payment": grants a bank position. The remote server has checked the store's receipt before this is sent.
/// It is refused unless it reaches the disk, so that the store offers the purchase again.
struct Payment {
    static Value request(Transaction& action);
};

/// "actionenter": the player enters levels against time, whose duration counts from now.
struct OfferEnter {
    static Value request(Transaction& action);
};

/// "actionrwrs": hands over the reward of levels against time, and closes the offer.
struct OfferReward {
    static Value request(Transaction& action);
};

} // namespace rollgrave::server

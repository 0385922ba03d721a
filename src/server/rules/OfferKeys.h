#pragma once

#include "model/tables/economy/Offers.h"
#include "server/state/Transaction.h"

#include <fmt/format.h>

namespace rollgrave::server {

/// One offer's share of the player's flat "action" keys, each of which is a field, a colon and the offer's id.
class OfferKeys {
public:
    /// As a time: not in this life.
    static constexpr int NEVER = 2147483647;

    OfferKeys(Transaction& action, int offerId) : action_(action), id_(offerId) {}

    const Value& get(std::string_view field) const { return action_.user()[DataName::OFFERS][keyOf(field)]; }
    bool isCollected() const { return get("rwrd") == model::Offer::REWARD_TAKEN; }

    /// Each of these writes to the state and to the answer.
    OfferKeys& set(std::string_view field, const Value& value) { return setKey(keyOf(field), value); }
    OfferKeys& setLevelDeadline(int position, std::int64_t time) {
        return setKey(fmt::format("lvl:{}:{}", id_, position), time);
    }

private:
    std::string keyOf(std::string_view field) const { return fmt::format("{}:{}", field, id_); }
    OfferKeys& setKey(const std::string& key, const Value& value) {
        action_.state().getOffers().set(key, value);
        action_.answer().getOffers().set(key, value);
        return *this;
    }

    Transaction& action_;
    int id_;
};

} // namespace rollgrave::server

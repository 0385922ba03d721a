#pragma once

#include "engine/base/Value.h"
#include "server/state/DataName.h"

namespace rollgrave::server {

/// A tree in the layout of "user_data.amf": the stored state, or an answer, whose "user" has the same shape.
/// Each accessor makes its container when it is missing.
class PlayerRecord {
public:
    explicit PlayerRecord(Value root = Value::object()) : root_(std::move(root)) {}

    Value& root() { return root_; }
    /// For reading without making anything.
    const Value& user() const { return root_[DataName::USER]; }

    Value& getUser();
    Value& getItems() { return container(DataName::ITEMS, newObject); }
    Value& getLevels() { return container(DataName::LEVELS, newArray); }
    Value& getAdverts() { return container(DataName::ADVERTS, newObject); }
    Value& getOffers() { return container(DataName::OFFERS, newArray); }
    Value& getChests() { return container(DataName::CHESTS, newObject); }
    Value& getShop() { return container(DataName::SHOP, newArray); }
    Value& getBoosts() { return container(DataName::BOOSTS, newArray); }
    Value& getClientData() { return container(DataName::CLIENT_DATA, newObject); }
    Value& getBallsData() { return container(DataName::BALLS, newObject); }
    Value& getDailyChests();
    /// What an answer granted. It stands beside "user", not in it.
    Value& getDrop();

    /// Takes out of "user" what "info" and a subscription copy of the design's shop and bank for the client. They
    /// are answered, never stored: every "info" makes them again, the server reads none of them as it sells, and
    /// kept they would make each action copy the design.
    void forgetCopiesOfTheDesign();
    /// A copy of "user" for an answer, into which the copies of the design are moved rather than copied: they are
    /// forgotten here as `forgetCopiesOfTheDesign` forgets them.
    Value takeUserForAnswer();

private:
    static Value newObject() { return Value::object(); }
    static Value newArray() { return Value::array(); }
    /// `empty` makes the container when there is none: most calls find it.
    Value& container(std::string_view key, Value (*empty)());

    Value root_;
};

} // namespace rollgrave::server

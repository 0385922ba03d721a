#include "server/state/PlayerRecord.h"

#include "server/state/DataName.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace rollgrave::server {
namespace {

constexpr std::string_view COPIES_OF_THE_DESIGN[] = {DataName::SHOP, "bank", "bank_pos", DataName::BOOSTS};

Value& containerIn(Value& parent, std::string_view key, Value (*empty)()) {
    Value& member = parent.edit(key);
    if (!member.isContainer()) {
        member = empty();
    }
    return member;
}

Value newDailyChests() {
    Value chests = Value::array();
    chests.set("chest1", Value::object()).set("chest2", Value::object());
    return chests;
}

} // namespace

Value& PlayerRecord::getUser() {
    return containerIn(root_, DataName::USER, newObject);
}

Value& PlayerRecord::getDailyChests() {
    return container(DataName::DAILY_CHESTS, newDailyChests);
}

Value& PlayerRecord::getDrop() {
    return containerIn(root_, DataName::DROP, newObject);
}

Value& PlayerRecord::container(std::string_view key, Value (*empty)()) {
    return containerIn(getUser(), key, empty);
}

void PlayerRecord::forgetCopiesOfTheDesign() {
    if (Value* user = root_.find(DataName::USER)) {
        for (const std::string_view copy : COPIES_OF_THE_DESIGN) {
            user->erase(copy);
        }
    }
}

Value PlayerRecord::takeUserForAnswer() {
    Value& user = getUser();
    Value answered = user.isArray() ? Value::array() : Value::object();
    for (const std::string& key : user.keys()) {
        Value& member = *user.find(key);
        answered.set(key, std::ranges::count(COPIES_OF_THE_DESIGN, key) > 0 ? std::exchange(member, Value()) : member);
    }
    forgetCopiesOfTheDesign();
    return answered;
}

} // namespace rollgrave::server

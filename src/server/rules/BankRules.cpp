#include "server/rules/BankRules.h"

#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

namespace rollgrave::server {
namespace {

/// Grants one day of those that were paid for; they are counted by the days granted, not by a date. So the next grant
/// never lies beyond the next midnight: a clock put right after running ahead costs no paid day, and a round trip of
/// the clock can bring a paid day sooner but never add one.
void runSubscription(Transaction& action, Value& position) {
    Value& user = action.state().getUser();
    if (user["sub_time"].toInt64() > action.nextDayStart()) {
        action.setAndReport("sub_time", action.nextDayStart());
    }
    if (user["sub_time"].toInt64() <= action.now()) {
        action.setAndReport("sub_time", action.nextDayStart());
        user.set("sub_days", user["sub_days"].toInt64() + 1);
        if (position["drop"].truthy()) {
            dropForPayment(action, dropWithId(position["drop"]));
        }
    }
    position.set("days_pass", user["sub_days"].toInt());
    if (user["sub_days"].toInt() >= position["days"].toInt()) {
        user.set("sub", 0);
        user.erase("sub_time");
        user.erase("sub_days");
    }
}

} // namespace

void checkBank(Transaction& action) {
    Value& user = action.state().getUser();
    user.set("bank", design().getBank());
    if (user["sub_time"].toInt64() > 0 && user["sub"].truthy()) {
        const std::string id = user["sub"].toText();
        if (Value* position = user.edit("bank").find(id); expected(position, "bank position", id)) {
            runSubscription(action, *position);
        }
    }
}

void dropForPayment(Transaction& action, const model::Drop* reward) {
    drop(action, reward);
    Value& answer = action.answer().root();
    if (const Value* dropped = answer.find(DataName::DROP)) {
        answer.set("payment_drop", *dropped);
    }
}

} // namespace rollgrave::server

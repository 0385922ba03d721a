#include "server/rules/BankRules.h"

#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

#include <cstddef>
#include <utility>
#include <vector>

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

/// The number of a table's keys that are indices, the rest being names.
std::size_t countIndices(const Value& table) {
    std::size_t indices = 0;
    for (const auto& [key, row] : table) {
        indices += Key(key).index() ? 1 : 0;
    }
    return indices;
}

/// Copies the design's bank into "bank" of `user` a row at a time. With `tiers`, also lists the "tier" of each row in
/// the bank's order, read as the row is copied: the row is then at hand, where a walk of its own would fetch each of
/// tens of thousands of rows from memory once more.
void copyBank(Value& user, std::size_t indices, std::vector<Value>* tiers) {
    const Value& rows = design().getBank();
    Value& bank = user.edit("bank");
    if (!rows.isContainer()) {
        bank = rows;
        return;
    }
    Value::Builder::startContainer(bank, rows.type(), rows.size() - indices, indices);
    if (tiers) {
        tiers->reserve(rows.size());
    }
    for (const auto& [id, row] : rows) {
        *Value::Builder::insert(bank, id) = row;
        if (tiers) {
            tiers->push_back(row["tier"]);
        }
    }
}

void runDueSubscription(Transaction& action) {
    Value& user = action.state().getUser();
    if (user["sub_time"].toInt64() > 0 && user["sub"].truthy()) {
        const std::string id = user["sub"].toText();
        if (Value* position = user.edit("bank").find(id); expected(position, "bank position", id)) {
            runSubscription(action, *position);
        }
    }
}

} // namespace

void checkBank(Transaction& action) {
    copyBank(action.state().getUser(), countIndices(design().getBank()), nullptr);
    runDueSubscription(action);
}

void listPositionsAndCheckBank(Transaction& action) {
    Value& user = action.state().getUser();
    Value& positions = user.edit("bank_pos");
    const Value& rows = design().getBank();
    const std::size_t indices = countIndices(rows);
    std::vector<Value> tiers;
    copyBank(user, indices, &tiers);
    // Each position is made to its size at once, and all of them after the rows, side by side in the order in which
    // they are read.
    Value::Builder::startContainer(positions, Value::Type::Array, tiers.size() - indices, indices);
    std::size_t at = 0;
    for (const auto& [id, row] : rows) {
        Value& position = *Value::Builder::insert(positions, id);
        Value::Builder::startContainer(position, Value::Type::Object, 1, 0);
        *Value::Builder::insert(position, "tier") = std::move(tiers[at++]);
    }
    runDueSubscription(action);
}

void dropForPayment(Transaction& action, const model::Drop* reward) {
    drop(action, reward);
    Value& answer = action.answer().root();
    if (const Value* dropped = answer.find(DataName::DROP)) {
        answer.set("payment_drop", *dropped);
    }
}

} // namespace rollgrave::server

#include "server/state/Transaction.h"

#include "server/handlers/DataError.h"
#include "server/state/PlayerFile.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace rollgrave::server {

namespace {

/// The root of an answer, with room for the members that most answers have: "user", what the action granted, "changed"
/// and "tm", and a few more. An answer is made for each action, and growing its root one block at a time costs it more
/// allocations than its other containers take.
Value answerRoot() {
    constexpr std::size_t MEMBERS = 8;
    Value root;
    Value::Builder::startContainer(root, Value::Type::Object, MEMBERS, 0);
    return root;
}

} // namespace

Transaction::Transaction(PlayerFile& file, const social::Arguments& arguments, std::int64_t now)
    : file_(file), arguments_(arguments), now_(now), state_(file.copyOfData()), madeAt_(file.version()),
      answer_(answerRoot()) {}

int Transaction::intParam(std::string_view name) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(param(name).toInt64(), Limits::min(), Limits::max()));
}

void Transaction::setAndReport(std::string_view field, const Value& value) {
    Value& stored = state_.editUserMember(field);
    stored = value;
    answer_.getUser().set(field, stored);
}

void Transaction::report(std::string_view field) {
    if (user().has(field)) {
        answer_.getUser().set(field, user()[field]);
    }
}

void Transaction::noteChange(int itemId, std::int64_t change) {
    if (!changedItems_.isArray()) {
        // The first change is the sum so far. A purchase changes a few counts: the price's and what it grants.
        constexpr std::size_t CHANGES = 4;
        Value::Builder::startContainer(changedItems_, Value::Type::Array, 0, CHANGES);
        changedItems_.set(itemId, change);
        return;
    }
    Value& changed = changedItems_.edit(itemId);
    changed = changed.toInt64() + change;
}

Value Transaction::commit() {
    // The refusal is made only when it is given.
    if (std::optional<Value> answer = commitDurably()) {
        return std::move(*answer);
    }
    return Value::object({{"error", DataError::NOT_SAVED}});
}

Value Transaction::commitForThisRun() {
    file_.write(std::as_const(state_).root());
    return adopt(Ending::Ends);
}

void Transaction::commitForThisRunAndGoOn() {
    file_.write(std::as_const(state_).root());
    adopt(Ending::GoesOn);
}

std::optional<Value> Transaction::commitDurably() {
    if (!file_.write(std::as_const(state_).root())) {
        return std::nullopt;
    }
    return adopt(Ending::Ends);
}

void Transaction::addEvent(std::string_view list, std::string_view name, Value params) {
    answer_.root().edit(list).push(Value::object({{"ev_name", name}, {"ev_data", std::move(params)}}));
}

Value Transaction::adopt(Ending ending) {
    if (!changedItems_.empty()) {
        answer_.root().set("changed", std::exchange(changedItems_, Value()));
    }
    answer_.root().set("tm", now_);
    if (ending == Ending::GoesOn) {
        file_.setData(std::as_const(state_).root(), madeAt_, state_.changed());
        // What changes from here on is what the copy is from the state set now, and is noted with what changed before.
        madeAt_ = file_.version();
        return answer_.root();
    }
    // The player's state holds the design's bank and shop, so it is handed over rather than copied. Nothing reads
    // either once the transaction has ended.
    file_.setData(state_.take(), madeAt_, state_.changed());
    return answer_.take();
}

} // namespace rollgrave::server

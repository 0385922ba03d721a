#include "server/state/PlayerRecord.h"

#include "engine/base/KeyText.h"
#include "server/state/DataName.h"

#include <algorithm>
#include <cstddef>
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

/// The member of "user", added as undefined when missing, which `changed` then notes.
Value& memberIn(Value& user, std::string_view key, PlayerRecord::Changed& changed) {
    const std::size_t members = user.size();
    Value& member = user.edit(key);
    if (user.size() != members) {
        changed.addReshaping();
    }
    return member;
}

/// "user" where a record has none, as an answer has not: with room for the members that an answer of a purchase
/// reports, the counts and the figures of the payment among them, so that they take one allocation rather than one
/// block after another as they are added.
Value newUser() {
    constexpr std::size_t MEMBERS = 8;
    Value user;
    Value::Builder::startContainer(user, Value::Type::Object, MEMBERS, 0);
    return user;
}

Value newDailyChests() {
    Value chests = Value::array();
    chests.set("chest1", Value::object()).set("chest2", Value::object());
    return chests;
}

} // namespace

PlayerRecord::Changed PlayerRecord::Changed::everything() {
    Changed changed;
    changed.addEverything();
    return changed;
}

bool PlayerRecord::Changed::names(std::string_view member) const {
    for (std::size_t at = 0; at < used_; at += 1 + static_cast<unsigned char>(names_[at])) {
        const auto size = static_cast<unsigned char>(names_[at]);
        if (size == member.size() && keytext::same(&names_[at + 1], member.data(), size)) {
            return true;
        }
    }
    return false;
}

void PlayerRecord::Changed::add(std::string_view member) {
    if (anything_ || names(member)) {
        return;
    }
    // More than there is room for is counted as anything.
    if (member.size() + 1 > names_.size() - used_) {
        anything_ = true;
        return;
    }
    names_[used_] = static_cast<char>(member.size());
    std::ranges::copy(member, names_.begin() + used_ + 1);
    used_ = static_cast<std::uint8_t>(used_ + 1 + member.size());
}

Value& PlayerRecord::getUser() {
    changed_.addEverything();
    if (!user_ || !user_->isContainer()) {
        user_ = &containerIn(root_, DataName::USER, newUser);
    }
    return *user_;
}

Value PlayerRecord::newCounts() {
    // A purchase mostly grants a few items. They are kept under their ids, which are indices.
    constexpr std::size_t ITEMS = 4;
    Value counts;
    Value::Builder::startContainer(counts, Value::Type::Object, 0, ITEMS);
    return counts;
}

Value& PlayerRecord::getDailyChests() {
    return container(DataName::DAILY_CHESTS, newDailyChests);
}

Value& PlayerRecord::getDrop() {
    changed_.addEverything();
    user_ = nullptr;
    return containerIn(root_, DataName::DROP, newCounts);
}

Value& PlayerRecord::editUserMember(std::string_view key) {
    changed_.add(key);
    return memberIn(userForChanging(), key, changed_);
}

Value& PlayerRecord::container(std::string_view key, Value (*empty)()) {
    changed_.add(key);
    Value& member = memberIn(userForChanging(), key, changed_);
    if (!member.isContainer()) {
        member = empty();
    }
    return member;
}

Value& PlayerRecord::userForChanging() {
    if (user_ && user_->isContainer()) {
        return *user_;
    }
    // Making the record or its "user" changes more than a member.
    if (Value* user = root_.isObject() ? root_.find(DataName::USER) : nullptr; user && user->isContainer()) {
        user_ = user;
        return *user;
    }
    return getUser();
}

void PlayerRecord::forgetCopiesOfTheDesign() {
    if (Value* user = root_.find(DataName::USER)) {
        for (const std::string_view copy : COPIES_OF_THE_DESIGN) {
            if (user->erase(copy)) {
                changed_.add(copy);
                changed_.addReshaping();
            }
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

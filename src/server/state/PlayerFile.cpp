#include "server/state/PlayerFile.h"

#include "core/log/Log.h"
#include "core/util/Utils.h"
#include "engine/base/KeyText.h"
#include "engine/runtime/Runtime.h"
#include "model/controllers/SaveWarning.h"
#include "server/state/DataName.h"

#include <cstddef>
#include <utility>

namespace rollgrave::server {
namespace {

/// Makes `copy` a deep copy of `state`, which it was but for what `differs` names.
void bringUpToDate(Value& copy, const Value& state, const PlayerRecord::Changed& differs) {
    Value* user = differs.anything() ? nullptr : copy.find(DataName::USER);
    const Value& now = state[DataName::USER];
    if (!user || copy.size() != state.size() || user->type() != now.type() || user->size() != now.size()) {
        copy.copyInPlace(state);
        return;
    }
    // The rest of the state is as it was, and so is "user" but for the members named: those alone are copied. Their
    // names are where they were unless some were added or taken out, which the first name that differs shows.
    if (differs.reshaped()) {
        auto into = user->begin();
        for (const Value::Entry& entry : now) {
            if (!keytext::same(into->key, entry.key)) {
                user->copyInPlace(now);
                return;
            }
            ++into;
        }
    }
    differs.eachName([user, &now](std::string_view name) {
        if (Value* member = user->find(name)) {
            member->copyInPlace(now[name]);
        }
    });
}

} // namespace

PlayerFile::PlayerFile() {
    if (!core::Utils::isFileExists(NAME)) {
        return;
    }
    Value stored = core::Utils::readAmf(NAME);
    if (stored.isObject() && (stored.empty() || stored[DataName::USER].isObject())) {
        data_ = std::move(stored);
    } else {
        holdsUnreadable_ = !setUnreadableAside();
    }
}

Value PlayerFile::copyOfData() {
    Value copy = std::exchange(spare_, Value());
    bringUpToDate(copy, data_, spareDiffers_);
    spareDiffers_ = PlayerRecord::Changed::everything();
    return copy;
}

void PlayerFile::setData(Value data) {
    setData(std::move(data), version_, PlayerRecord::Changed::everything());
}

void PlayerFile::setData(Value data, std::uint64_t madeAt, const PlayerRecord::Changed& changed) {
    const bool fromThisState = madeAt == version_;
    ++version_;
    Value replaced = std::exchange(data_, std::move(data));
    // One that held more than the new state, such as copies of the design, would be of no use to the next copy. A
    // copy of it that took out and added no member of "user" holds as many.
    if ((fromThisState && !changed.reshaped()) || replaced[DataName::USER].size() == data_[DataName::USER].size()) {
        spare_ = std::move(replaced);
        spareDiffers_ = fromThisState ? changed : PlayerRecord::Changed::everything();
    } else {
        spareDiffers_ = PlayerRecord::Changed::everything();
    }
}

Value& PlayerFile::editUserMember(std::string_view key) {
    Value* user = data_.isObject() ? data_.find(DataName::USER) : nullptr;
    if (!user || !user->isContainer()) {
        return editData().edit(DataName::USER).edit(key);
    }
    ++version_;
    spareDiffers_.add(key);
    const std::size_t members = user->size();
    Value& member = user->edit(key);
    if (user->size() != members) {
        spareDiffers_.addReshaping();
    }
    return member;
}

PlayerFile PlayerFile::inMemory() {
    return PlayerFile(InMemory());
}

bool PlayerFile::write(const Value& data) {
    if (inMemory_) {
        return true;
    }
    holdsUnreadable_ = holdsUnreadable_ && !setUnreadableAside();
    const bool written = !holdsUnreadable_ && core::Utils::writeAmf(NAME, data);
    model::SaveWarning::noteWrite(NAME, written);
    return written;
}

bool PlayerFile::setUnreadableAside() {
    Folder& storage = runtime().storage();
    std::string spareName;
    for (int number = 1; spareName.empty() || storage.exists(spareName); ++number) {
        spareName = fmt::format("user_data.unreadable-{}.amf", number);
    }
    const WriteResult moved = storage.rename(NAME, spareName);
    core::logE(moved ? fmt::format("{} cannot be read and is kept as {}", NAME, spareName)
                     : fmt::format("{} can neither be read nor set aside: {}", NAME, moved.error));
    return static_cast<bool>(moved);
}

} // namespace rollgrave::server

#include "server/state/PlayerFile.h"

#include "core/log/Log.h"
#include "core/util/Utils.h"
#include "engine/base/KeyText.h"
#include "engine/runtime/Runtime.h"
#include "model/controllers/SaveWarning.h"
#include "server/state/DataName.h"
#include "server/state/SameInOrder.h"

#include <utility>

namespace rollgrave::server {
namespace {

/// Makes `target` a deep copy of `source`. Its containers are kept, and copied into member by member, while their
/// members have the keys of the source's in the same order; the first that differs is replaced by a copy.
void copyInto(Value& target, const Value& source) {
    const Value::Type type = source.type();
    if (type != Value::Type::Object && type != Value::Type::Array) {
        // Most members are as they were, and are left so. A number with a point is copied all the same: -0 equals 0.
        if (target.type() != type || type == Value::Type::Double || !sameScalar(target, source)) {
            target = source;
        }
        return;
    }
    if (target.type() != type || target.size() != source.size()) {
        target = source;
        return;
    }
    auto into = target.begin();
    for (const Value::Entry& entry : source) {
        if (!keytext::same(into->key, entry.key)) {
            target = source;
            return;
        }
        // The entries are the target's own: it is only walked as a constant. Changing a member's value leaves the
        // entries, and so the walk, as they are.
        copyInto(const_cast<Value&>(into->value), entry.value);
        ++into;
    }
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
    copyInto(copy, data_);
    return copy;
}

void PlayerFile::setData(Value data) {
    Value replaced = std::exchange(data_, std::move(data));
    // One that held more than the new state, such as copies of the design, would be of no use to the next copy.
    if (replaced[DataName::USER].size() == data_[DataName::USER].size()) {
        spare_ = std::move(replaced);
    }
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

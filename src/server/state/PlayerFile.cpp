#include "server/state/PlayerFile.h"

#include "core/log/Log.h"
#include "core/util/Utils.h"
#include "engine/runtime/Runtime.h"
#include "model/controllers/SaveWarning.h"
#include "server/state/DataName.h"

namespace rollgrave::server {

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

#include "social/adapters/web/kit/FriendsPager.h"

#include <algorithm>

namespace rollgrave::social {

std::vector<std::string> idsOnPage(const std::vector<std::string>& ids, const PagedAction& command) {
    if (command.count <= 0) {
        return ids;
    }
    const auto at = [&](std::int64_t offset) {
        return ids.begin() + std::clamp<std::int64_t>(offset, 0, std::ssize(ids));
    };
    return {at(offsetOfPage(command)), at(offsetOfPage(command) + command.count)};
}

bool continuesAfterPage(std::int64_t total, const PagedAction& command) {
    return command.count > 0 && offsetOfPage(command) + command.count < total;
}

std::int64_t offsetOfPage(const PagedAction& command) {
    return command.count * (std::int64_t{command.page} - 1);
}

SocialError wrongPage(const PagedAction& command) {
    return SocialError("Wrong page", command.toString());
}

void FriendsPager::setIds(const Value& list) {
    isLoaded_ = true;
    ids_.clear();
    if (list.isArray()) {
        for (const auto& [index, id] : list) {
            ids_.push_back(id.toText());
        }
    }
}

void FriendsPager::answer(const SocialActionWrapper& wrapper) const {
    const auto& command = wrapper.action<PagedAction>();
    if (const std::vector<std::string> wanted = idsOnPage(ids_, command); !wanted.empty()) {
        loadPage_(wrapper, wanted, continuesAfterPage(std::ssize(ids_), command));
    } else if (pastTheEnd_ == PastTheEnd::EmptyPage || (ids_.empty() && command.page == 1)) {
        wrapper.onComplete(Profiles());
    } else {
        wrapper.onError(wrongPage(command));
    }
}

void FriendsPager::answer(const SocialActionWrapper& wrapper, const IdsQuery& askForIds, std::string member) {
    if (isLoaded_) {
        answer(wrapper);
        return;
    }
    askForIds([this, wrapper, member = std::move(member)](const Value& ids) {
        requireOfAnswer(!ids.isNone());
        setIds(ids.has(member) ? ids[member] : ids);
        answer(wrapper);
    });
}

} // namespace rollgrave::social

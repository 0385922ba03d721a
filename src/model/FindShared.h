#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace rollgrave::model {

/// The first object of the list that passes the test, or null. Empty entries are passed over.
template <typename Object, typename Test>
std::shared_ptr<Object> findShared(const std::vector<std::shared_ptr<Object>>& list, Test test) {
    const auto found = std::ranges::find_if(list, [&test](const auto& entry) { return entry && test(*entry); });
    return found == list.end() ? nullptr : *found;
}

/// Every object of the list that passes the test, in order.
template <typename Object, typename Test>
std::vector<std::shared_ptr<Object>> filterShared(std::vector<std::shared_ptr<Object>> list, Test test) {
    std::erase_if(list, [&test](const auto& entry) { return !entry || !test(*entry); });
    return list;
}

} // namespace rollgrave::model

#pragma once

#include "engine/runtime/Runtime.h"

#include <map>

namespace rollgrave::toolkit {

/// The run's idle `T`s by name; the one that came back last goes out first.
template <class T>
class Pool {
public:
    static void put(const std::string& name, std::shared_ptr<T> item) {
        runState<Pool>().idle_[name].push_back(std::move(item));
    }

    /// Null when none is idle.
    static std::shared_ptr<T> take(std::string_view name) {
        auto& idle = runState<Pool>().idle_;
        const auto found = idle.find(name);
        if (found == idle.end() || found->second.empty()) {
            return nullptr;
        }
        std::shared_ptr<T> item = std::move(found->second.back());
        found->second.pop_back();
        return item;
    }

private:
    std::map<std::string, std::vector<std::shared_ptr<T>>, std::less<>> idle_;
};

} // namespace rollgrave::toolkit

#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace rollgrave::inline engine {

using Callback = std::function<void()>;

/// Calls `function` with the arguments, or without any when it takes none.
template <class Function, class... Args>
decltype(auto) invokeLoosely(Function&& function, Args&&... args) {
    if constexpr (std::is_invocable_v<Function, Args...>) {
        return std::invoke(std::forward<Function>(function), std::forward<Args>(args)...);
    } else {
        return std::invoke(std::forward<Function>(function));
    }
}

} // namespace rollgrave::inline engine

#pragma once

#include "engine/base/Value.h"
#include "engine/runtime/Callback.h"

#include <functional>

namespace rollgrave::model {

// The model keeps a callback until its answer arrives, so one that touches a window must be guarded by that window's
// scope. Empty callbacks are skipped.

using AnswerCallback = std::function<void(const Value& answer)>;

template <typename Function, typename... Args>
void notify(const Function& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

} // namespace rollgrave::model

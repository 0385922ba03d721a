#pragma once

#include "engine/runtime/Callback.h"

#include <memory>

namespace rollgrave::core {

/// Keeps the stage deaf to touches until `release` is called on any copy, or the last copy goes.
class [[nodiscard]] TouchLock {
public:
    /// Holds nothing; `Game::touchLock` gives the real ones.
    TouchLock() = default;
    explicit TouchLock(Callback onRelease);

    /// Only the first call counts.
    void release() const;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
};

} // namespace rollgrave::core

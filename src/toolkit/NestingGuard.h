#pragma once

#include "engine/runtime/Runtime.h"

#include <stdexcept>

namespace rollgrave::toolkit {

/// Counts builds inside builds, so that a symbol or armature that contains itself fails instead of using up the stack.
class NestingGuard {
public:
    static constexpr int MAX_DEPTH = 32;

    /// Throws at the limit.
    explicit NestingGuard(std::string_view name) {
        if (depth_ >= MAX_DEPTH) {
            throw std::runtime_error(std::string(name) + " is nested too deeply: it probably contains itself");
        }
        ++depth_;
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --depth_; }

private:
    struct Depth {
        int value = 0;
    };

    int& depth_ = runState<Depth>().value;
};

} // namespace rollgrave::toolkit

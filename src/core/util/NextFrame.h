#pragma once

#include "engine/runtime/Runtime.h"

/// Calls that wait for a number of frames.
namespace rollgrave::core::NextFrame {

/// With no frames to wait, calls back before it returns. Give the handle to the `Scope` of whatever `callback` uses.
inline Handle call(int frames, Callback callback) {
    if (frames > 0) {
        return runtime().gameClock().delayedFrames(frames, std::move(callback));
    }
    callback();
    return {};
}

} // namespace rollgrave::core::NextFrame

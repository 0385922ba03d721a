#pragma once

namespace rollgrave::gameplay {

/// What one play leaves for the next ones of the same run. Reached as `runState<PlayHistory>()`; never stored.
struct PlayHistory {
    /// Times the lose window has opened since the last win.
    int loseCount = 0;
    /// Set by a loss; cleared by whatever then offers extra balls.
    bool wasLose = false;
    /// The balls shop has opened by itself after a bonus level.
    bool ballsShopShown = false;
};

} // namespace rollgrave::gameplay

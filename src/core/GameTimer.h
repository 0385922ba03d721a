#pragma once

#include "engine/runtime/Timer.h"

#include <cstdint>

namespace rollgrave::core {

/// "Now" on the server's time scale, and the one once-a-second tick that every countdown listens to.
///
/// In a phone build the server on the device reads the device's clock, so the time moves with it: when the player sets
/// the clock, every countdown and count sees it at once, not only at the next answer.
class GameTimer {
public:
    /// Sets the time; the first call also starts the tick.
    static void init(std::int64_t currentTime);
    static void update(std::int64_t currentTime);
    /// Whole Unix seconds; 0 before `init`.
    static std::int64_t get();

    /// Its listeners hear nothing while rendering is stopped, though the time goes on.
    static Timer& getTimer();

    /// These switch the once-a-minute "online" query; resuming sends one at once.
    static void stopOnline();
    static void resumeOnline();

private:
    void onTick(Event& tick);
    /// How far the device's clock has been set since the time was last set, in whole seconds.
    std::int64_t clockSetSince() const;

    Timer timer_{1};
    bool isSet_ = false;
    std::int64_t time_ = 0;
    std::int64_t clockLessRunTimeMs_ = 0; ///< The device's clock less the time since the run began, at the last set.
    bool online_ = true;
};

} // namespace rollgrave::core

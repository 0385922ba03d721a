#pragma once

#include "engine/runtime/Timer.h"

#include <cstdint>

namespace rollgrave::core {

/// "Now" on the server's time scale, and the one once-a-second tick that every countdown listens to.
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

    Timer timer_{1};
    std::int64_t time_ = 0;
    bool online_ = true;
};

} // namespace rollgrave::core

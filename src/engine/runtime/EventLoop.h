#pragma once

#include "engine/runtime/Callback.h"
#include "engine/runtime/Handle.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rollgrave::inline engine {

/// The queue of work for later turns, and the real-time clock whose timers keep running in the background.
/// What a callback throws goes to the error handler, and the loop goes on.
class EventLoop {
public:
    using ErrorHandler = std::function<void(const std::string& description)>;

    explicit EventLoop(ErrorHandler onError) : onError_(std::move(onError)) {}

    /// Seconds since the run began; never set back.
    double now() const { return now_; }

    /// Runs `callback` on a later turn, never inside this call; in the order of posting.
    void post(Callback callback);
    Handle setTimeout(double seconds, Callback callback);
    /// After a stall it fires once, not once for every period missed.
    Handle setInterval(double seconds, Callback callback);

    /// Runs `callback` now, and hands what it throws to the error handler.
    void runProtected(const Callback& callback);

    /// Runs what is posted, and what that posts in turn, without moving the clock.
    void runPosted();
    /// Moves the clock and fires the timers that come due.
    void advance(double seconds);

    /// Drops all waiting work without running it.
    void clear();

private:
    struct Alarm;

    Handle schedule(double seconds, bool repeats, Callback callback);

    ErrorHandler onError_;
    double now_ = 0;
    std::vector<Callback> posted_;
    std::multimap<double, std::shared_ptr<Alarm>> alarms_; ///< By due time.
};

} // namespace rollgrave::inline engine

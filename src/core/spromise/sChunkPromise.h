#pragma once

#include "core/spromise/sPromise.h"

namespace rollgrave::core {

/// A chain that lets the display draw a few frames whenever it has run for longer than its time slice.
/// Without a wait function it never yields.
class sChunkPromise final : public sPromise {
public:
    /// Has the form of `Utils::sWait`.
    using WaitFunction = std::function<sPromisePtr(double time, bool frames, const sValue& params)>;

    static void setWaitFunction(WaitFunction wait);
    /// The time slice of new chains, in milliseconds.
    static int getTimeToTick();
    static void setDefaultTimeToTick(int milliseconds);
    static void setTickFrames(int count);

    /// Already fulfilled, with nothing.
    static std::shared_ptr<sChunkPromise> withTime(int milliseconds);
    static sPromisePtr when(sHandler source = {});

    sPromisePtr setTimeToTick(int milliseconds);
    sPromisePtr then(sHandler onFulfilled, sHandler onRejected = {}) override;

private:
    sValue yieldIfDue(const sValue& value);

    int timeToTick_ = 0;
    std::optional<std::int64_t> lastYield_; ///< Milliseconds.
};

} // namespace rollgrave::core

/*
 * Puts a time check in front of each step added with `then`: once the slice is used up, the check
 * returns the promise of the wait function, and the inherited queue holds the following step until
 * it completes. The wait function, default slice and frame count are kept in run state, shared by
 * the chains.
 */
#include "core/spromise/sChunkPromise.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::core {

namespace {

struct ChunkSettings {
    sChunkPromise::WaitFunction wait;
    int timeToTick = 1000;
    int tickFrames = 2;
};

} // namespace

void sChunkPromise::setWaitFunction(WaitFunction wait) {
    runState<ChunkSettings>().wait = std::move(wait);
}

int sChunkPromise::getTimeToTick() {
    return runState<ChunkSettings>().timeToTick;
}

void sChunkPromise::setDefaultTimeToTick(int milliseconds) {
    runState<ChunkSettings>().timeToTick = milliseconds;
}

void sChunkPromise::setTickFrames(int count) {
    runState<ChunkSettings>().tickFrames = count;
}

std::shared_ptr<sChunkPromise> sChunkPromise::withTime(int milliseconds) {
    const auto promise = std::make_shared<sChunkPromise>();
    promise->setTimeToTick(milliseconds);
    promise->complete(sPromiseStat::FULFILL, {});
    return promise;
}

sPromisePtr sChunkPromise::when(sHandler source) {
    return withTime(getTimeToTick())->addStep(std::move(source), {});
}

sPromisePtr sChunkPromise::setTimeToTick(int milliseconds) {
    timeToTick_ = milliseconds;
    return shared_from_this();
}

sPromisePtr sChunkPromise::then(sHandler onFulfilled, sHandler onRejected) {
    always([this](const sValue& value) { return yieldIfDue(value); });
    return addStep(std::move(onFulfilled), std::move(onRejected));
}

sValue sChunkPromise::yieldIfDue(const sValue& value) {
    // The loop's own clock stands still inside a turn, which is where a long chain spends its time.
    const std::int64_t now = runtime().host().unixMilliseconds();
    const ChunkSettings& settings = runState<ChunkSettings>();
    if (!lastYield_) {
        lastYield_ = now;
    }
    // With a slice of 1000 and a first check at 5000, a check at 6000 passes the value on, since
    // 1000 is not more than 1000, and one at 6001 yields.
    if (now - *lastYield_ <= timeToTick_ || !settings.wait) {
        return value;
    }
    // Set before the wait, so the frames waited count towards the next slice.
    lastYield_ = now;
    return settings.wait(settings.tickFrames, true, value);
}

} // namespace rollgrave::core

#include "core/GameTimer.h"

#include "core/ports/ServerPort.h"
#include "core/settings/BuildSettings.h"
#include "core/util/DeviceTime.h"
#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <limits>

namespace rollgrave::core {
namespace {

constexpr int TICKS_BETWEEN_PINGS = 60;
constexpr std::int64_t MS_PER_SECOND = 1000;
/// Far beyond any clock, and far enough from the limits of the type that the differences below cannot overflow.
constexpr std::int64_t FAR_BEYOND_ANY_CLOCK = std::numeric_limits<std::int64_t>::max() / 4;

/// It changes only when the clock is set: both run on together.
std::int64_t clockLessRunTimeMs() {
    const std::int64_t clock =
        std::clamp(runtime().host().unixMilliseconds(), -FAR_BEYOND_ANY_CLOCK, FAR_BEYOND_ANY_CLOCK);
    return clock - std::clamp(DeviceTime::runMilliseconds(), std::int64_t{0}, FAR_BEYOND_ANY_CLOCK);
}

} // namespace

void GameTimer::init(std::int64_t currentTime) {
    auto& clock = runState<GameTimer>();
    if (!clock.timer_.running()) {
        clock.timer_.addEventListener(
            Timer::TIMER, [&clock](Event& tick) { clock.onTick(tick); }, std::numeric_limits<int>::max());
        clock.timer_.start();
    }
    update(currentTime);
}

void GameTimer::update(std::int64_t currentTime) {
    auto& clock = runState<GameTimer>();
    clock.isSet_ = true;
    clock.time_ = std::clamp(currentTime, -FAR_BEYOND_ANY_CLOCK, FAR_BEYOND_ANY_CLOCK);
    clock.clockLessRunTimeMs_ = clockLessRunTimeMs();
}

std::int64_t GameTimer::get() {
    const auto& clock = runState<GameTimer>();
    return clock.time_ + clock.clockSetSince();
}

std::int64_t GameTimer::clockSetSince() const {
    // Only the server on the phone reads the device's clock; a remote server keeps its own.
    if (!isSet_ || !BUILD_MOBILE()) {
        return 0;
    }
    // To the nearest second: the clock and the run time may drift apart by a little.
    const std::int64_t shiftMs = clockLessRunTimeMs() - clockLessRunTimeMs_;
    return (shiftMs + (shiftMs >= 0 ? MS_PER_SECOND / 2 : -MS_PER_SECOND / 2)) / MS_PER_SECOND;
}

Timer& GameTimer::getTimer() {
    return runState<GameTimer>().timer_;
}

void GameTimer::stopOnline() {
    runState<GameTimer>().online_ = false;
}

void GameTimer::resumeOnline() {
    if (!std::exchange(runState<GameTimer>().online_, true)) {
        ServerPort::get().online();
    }
}

void GameTimer::onTick(Event& tick) {
    ++time_;
    if (timer_.currentCount() % TICKS_BETWEEN_PINGS == 0 && online_ && !ServerPort::get().uid().empty()) {
        ServerPort::get().online();
    }
    if (!Display::current().isStarted()) {
        tick.stopImmediatePropagation();
    }
}

} // namespace rollgrave::core

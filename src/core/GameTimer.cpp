#include "core/GameTimer.h"

#include "core/ports/ServerPort.h"
#include "engine/display/Display.h"

#include <limits>

namespace rollgrave::core {
namespace {

constexpr int TICKS_BETWEEN_PINGS = 60;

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
    runState<GameTimer>().time_ = currentTime;
}

std::int64_t GameTimer::get() {
    return runState<GameTimer>().time_;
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

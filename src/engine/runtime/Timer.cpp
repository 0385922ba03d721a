/*
 * Runs the timer on the event loop's interval, raising the count before listeners are told.
 */
#include "engine/runtime/Timer.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {

void Timer::start() {
    if (!running()) {
        alarm_ = runtime().loop().setInterval(period_, [this] {
            ++count_;
            dispatchEventWith(TIMER);
        });
    }
}

} // namespace rollgrave::inline engine

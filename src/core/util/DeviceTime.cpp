/*
 * Reads the host's clock and time zone, and the run's own loop time.
 */
#include "core/util/DeviceTime.h"

#include "engine/runtime/Runtime.h"

#include <cmath>
#include <fmt/chrono.h>

namespace rollgrave::core::DeviceTime {

std::int64_t now() {
    return runtime().host().unixMilliseconds() / 1000;
}

std::tm local(std::int64_t unixSeconds) {
    // The offset is added first and the sum split as UTC, so the C library's own time zone plays
    // no part.
    return fmt::gmtime(std::time_t{unixSeconds + runtime().host().utcOffsetSeconds()});
}

int timezoneOffset() {
    return -runtime().host().utcOffsetSeconds() / 60;
}

std::int64_t runMilliseconds() {
    return std::llround(runtime().loop().now() * 1000);
}

} // namespace rollgrave::core::DeviceTime

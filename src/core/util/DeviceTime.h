#pragma once

#include <cstdint>
#include <ctime>

/// The device's own clocks. Whatever the economy counts down goes by `GameTimer` instead.
namespace rollgrave::core::DeviceTime {

/// The wall clock in whole Unix seconds. The player can set it.
std::int64_t now();
/// That moment in the device's time zone.
std::tm local(std::int64_t unixSeconds = now());
/// UTC minus local time, in minutes: -180 three hours east of Greenwich.
int timezoneOffset();
/// Since the run began; it only ever goes forward.
std::int64_t runMilliseconds();

} // namespace rollgrave::core::DeviceTime

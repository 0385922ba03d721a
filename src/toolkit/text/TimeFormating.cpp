/*
 * Breaks second counts into days, hours, minutes and seconds by division and remainder, and prints
 * local dates through fmt's chrono patterns. Both countdown forms raise negative input to zero,
 * and the day, week and month counts share one helper that rounds up. Unit words come from
 * `core::tr`, with the plural of days left to `countText`.
 */
#include "core/text/Localization.h"
#include "core/util/DeviceTime.h"
#include "toolkit/text/TextFormating.h"

#include <algorithm>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <vector>

namespace rollgrave::toolkit::TextFormating {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;

// Adding one less than a unit makes the integer division round up: 86401 seconds are 2 days, 86400
// are 1, and 0 stays 0.
std::int64_t unitsBegun(std::int64_t seconds, std::int64_t unit) {
    return (seconds + unit - 1) / unit;
}

} // namespace

std::string getNumericTime(std::int64_t seconds, bool needHours, bool needSeconds) {
    // Tested before any arithmetic, since the marker is an ordinary number that would otherwise
    // print as hours.
    if (seconds == ENDLESS) {
        return "∞";
    }
    seconds = std::max<std::int64_t>(seconds, 0);
    if (!needSeconds && seconds > 0) {
        seconds = std::max(seconds, MINUTE); // A running countdown never reads zero.
    }
    std::vector<std::int64_t> fields;
    // Without `needHours`, 3599 gives "59:59" but 3600 gives "01:00:00"; the minutes field holds
    // just the remainder, so a full hour would vanish from it.
    if (needHours || seconds >= HOUR) {
        fields.push_back(seconds / HOUR);
    }
    fields.push_back(seconds % HOUR / MINUTE);
    if (needSeconds) {
        fields.push_back(seconds % MINUTE);
    }
    return fmt::format("{:02}", fmt::join(fields, ":"));
}

std::string getCharNumericTime(std::int64_t seconds, bool needSeconds, std::string_view digitsColor, int groupCount) {
    struct Unit {
        std::string_view key;
        std::int64_t count;
    };
    seconds = std::max<std::int64_t>(seconds, 0);
    std::vector<Unit> units{{"d", seconds / DAY}, {"h", seconds % DAY / HOUR}, {"m", seconds % HOUR / MINUTE}};
    if (needSeconds) {
        units.push_back({"s", seconds % MINUTE});
    }
    const auto worded = [digitsColor](const Unit& unit) {
        return core::tr(unit.key, colorText(std::to_string(unit.count), digitsColor));
    };

    std::vector<std::string> parts;
    for (const Unit& unit : units) {
        // Zero units do not use up a group: with a `groupCount` of 2, a duration of 1 day, 0 hours
        // and 5 minutes shows the day and the minutes.
        if (unit.count > 0 && (groupCount < 0 || std::ssize(parts) < groupCount)) {
            parts.push_back(worded(unit));
        }
    }
    // With nothing collected, the smallest unit stands in, so the result is not empty: 59 seconds
    // without `needSeconds` shows zero minutes.
    return parts.empty() ? worded(units.back()) : fmt::format("{}", fmt::join(parts, " "));
}

std::int64_t getDayLeft(std::int64_t seconds) {
    return unitsBegun(seconds, DAY);
}

std::int64_t getWeeksLeft(std::int64_t seconds) {
    return unitsBegun(seconds, 7 * DAY);
}

std::int64_t getMonthLeft(std::int64_t seconds) {
    return unitsBegun(seconds, 30 * DAY);
}

std::string getDays(std::int64_t seconds) {
    return core::tr("d", getDayLeft(seconds));
}

// 111 is passed on as 1 and takes "_one", whereas `countText` given 111 itself would see 11 and
// take "_many".
std::string getDaysLeftText(std::int64_t days) {
    // Unlike `countText`, only 5 to 20 are exempt from the rule of the last digit.
    return countText("day", days <= 20 ? days : days % 10, false);
}

std::string getFormatedDate(std::int64_t unixSeconds, bool needTime, bool needYear) {
    const std::tm date = core::DeviceTime::local(unixSeconds);
    return fmt::format("{:%d.%m}{}{}", date, needYear ? fmt::format(".{:%Y}", date) : "",
                       needTime ? fmt::format(" {:%H:%M}", date) : "");
}

std::string getFormatedDateTime(std::int64_t unixSeconds) {
    return fmt::format("{:%H:%M:%S}", core::DeviceTime::local(unixSeconds));
}

} // namespace rollgrave::toolkit::TextFormating

/*
 * Turns one kind of notification into its dated entries, by giving the first showing and each
 * repeat an id and a time of its own.
 */
#include "mobile/notifications/MobileNotification.h"

#include "core/util/DeviceTime.h"
#include "engine/runtime/Runtime.h"

#include <numeric>

namespace rollgrave::mobile {

MobileNotification::MobileNotification(int id, std::string groupId, Content content, int repeatCount,
                                       int repeatInterval)
    : id_(id), groupId_(std::move(groupId)), content_(std::move(content)), repeatCount_(repeatCount),
      repeatInterval_(repeatInterval) {}

std::int64_t MobileNotification::getTimeNow() {
    return core::DeviceTime::now();
}

std::vector<int> MobileNotification::getIds() const {
    std::vector<int> ids(static_cast<std::size_t>(repeatCount_) + 1);
    // Kind 3 with two repeats gets 3000, 3001 and 3002; a thousand repeats would reach 4000, the
    // first id of kind 4.
    std::iota(ids.begin(), ids.end(), id_ * ID_MULTIPLER);
    return ids;
}

NotificationSchedules MobileNotification::getSchedules() const {
    const MobileNotificationData data = content_(id_);
    NotificationSchedules schedules;
    if (data.time != 0) {
        for (const int id : getIds()) {
            // The number of entries made so far is the repeat's index: time 1000 with a daily
            // interval gives 1000, 87400 and 173800.
            schedules.push_back({id, groupId_, data.time + std::ssize(schedules) * repeatInterval_, data.text});
        }
    }
    return schedules;
}

} // namespace rollgrave::mobile

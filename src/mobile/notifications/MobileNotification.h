#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rollgrave::mobile {

/// What a kind of notification has to say just now.
struct MobileNotificationData {
    std::int64_t time = 0; ///< Unix seconds of the first showing; 0 schedules nothing.
    std::string text;
};

/// One notification, at one time.
struct MobileNotificationSchedule {
    int notificationId = 0;
    std::string groupId;
    std::int64_t timestamp = 0; ///< Unix seconds.
    std::string message;
};

using NotificationSchedules = std::vector<MobileNotificationSchedule>;

/// One kind of local notification, with its repeats.
class MobileNotification {
public:
    static constexpr int SECONDS_PER_DAY = 86400;
    /// The ids of two kinds stay apart while they have fewer repeats than this.
    static constexpr int ID_MULTIPLER = 1000;

    /// Asked anew, with the kind's id, whenever notifications are scheduled.
    using Content = std::function<MobileNotificationData(int id)>;

    MobileNotification(int id, std::string groupId, Content content, int repeatCount = 0,
                       int repeatInterval = SECONDS_PER_DAY);

    /// Unix seconds on the device's clock, which is the one that will ring.
    static std::int64_t getTimeNow();

    int getId() const { return id_; }
    const std::string& getGroupId() const { return groupId_; }
    /// Of the first notification and of each repeat.
    std::vector<int> getIds() const;
    NotificationSchedules getSchedules() const;

private:
    int id_;
    std::string groupId_;
    Content content_;
    int repeatCount_;
    int repeatInterval_;
};

} // namespace rollgrave::mobile

#pragma once

#include "engine/runtime/Event.h"

namespace rollgrave::extensions {

/// A log line of an extension's native side. The message is also the event's data.
class LogEvent final : public Event {
public:
    static constexpr std::string_view LOG_DEBUG = "logDebug";
    static constexpr std::string_view LOG_ERROR = "logError";
    static constexpr std::string_view LOG_WARNING = "logWarning";
    static constexpr std::string_view LOG_INFO = "logInfo";

    /// The first letter of `level` (d, e, w or i) gives the type, the rest is the message.
    static LogEvent ofLevel(const std::optional<std::string>& level);

    std::string message() const { return data().toText(); }

private:
    using Event::Event;
};

} // namespace rollgrave::extensions

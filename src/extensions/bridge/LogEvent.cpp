/*
 * Sorts a native log line into an event type by its leading letter, in either case.
 */
#include "extensions/bridge/LogEvent.h"

#include "engine/base/Text.h"
#include "extensions/bridge/Platform.h"

namespace rollgrave::extensions {

LogEvent LogEvent::ofLevel(const std::optional<std::string>& level) {
    if (!level) {
        printToConsole("ERROR Parse level in LogEvent");
        printToConsole("the status event has no level");
        return LogEvent(LOG_ERROR, "null");
    }
    // An empty level gives an empty marker, which matches no letter, so the event is an empty info
    // line.
    const std::string marker = toLower(level->substr(0, 1));
    for (const auto& [letter, type] :
         {std::pair("d", LOG_DEBUG), {"e", LOG_ERROR}, {"w", LOG_WARNING}, {"i", LOG_INFO}}) {
        if (marker == letter) {
            // "Wlow memory" becomes a `LOG_WARNING` with the message "low memory".
            return LogEvent(type, level->substr(1));
        }
    }
    return LogEvent(LOG_INFO, *level);
}

} // namespace rollgrave::extensions

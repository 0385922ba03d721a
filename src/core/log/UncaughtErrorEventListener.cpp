/*
 * Logs each uncaught error and, for the first that is not a security error, schedules one delayed
 * report.
 */
#include "core/log/UncaughtErrorEventListener.h"

#include "core/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::core {

UncaughtErrorEventListener::UncaughtErrorEventListener(Report callback) : callback_(std::move(callback)) {
    scope_.listen(runtime(), Runtime::UNCAUGHT_ERROR, [this](Event& event) { onUncaughtError(event.data().toText()); });
}

void UncaughtErrorEventListener::onUncaughtError(const std::string& description) {
    logE(description);
    if (callback_ && !description.starts_with(SECURITY_ERROR)) {
        // The exchange empties callback_ when the report is scheduled, not when it runs, so a
        // second error within the delay is only logged.
        scope_.delayedCall(CALLBACK_TIMEOUT, [report = std::exchange(callback_, nullptr), description] {
            report("Was uncaught error and we cant parse it " + description);
        });
    }
}

} // namespace rollgrave::core

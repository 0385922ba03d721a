#pragma once

#include "engine/runtime/Scope.h"

namespace rollgrave::core {

/// Logs every uncaught error, and has the first of a run reported.
class UncaughtErrorEventListener {
public:
    /// Seconds of game time before the report, so that it also shows what followed the error.
    static constexpr double CALLBACK_TIMEOUT = 3;
    /// An error whose description starts so was refused access to something; it is logged but never reported.
    static constexpr std::string_view SECURITY_ERROR = "SecurityError";

    using Report = std::function<void(const std::string& description)>;

    explicit UncaughtErrorEventListener(Report callback);

private:
    void onUncaughtError(const std::string& description);

    Report callback_; ///< Empty once it is scheduled.
    Scope scope_;
};

} // namespace rollgrave::core

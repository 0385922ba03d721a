#pragma once

#include "core/analytics/LoggedWindow.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::core {

/// Sends analytics events to the game's own server.
class ServerLogs {
public:
    /// Reports the windows that open and close on `bus`.
    explicit ServerLogs(EventDispatcher& bus);

    /// The parameters of the last window shown, not counting `BankWindow`.
    static const std::optional<ServerLogsParams>& lastWindowLog();

    void onGameLoad();

    static void notificationOpen(const Value& data);
    static void feedback(const Value& params);
    static void paymentBefore(const Value& params);
    static void paymentGotGoodAnswerFromServer(const Value& params);
    static void paymentGotBadAnswerFromServer(const Value& params);
    static void paymentErrorFromAne(const Value& params);
    static void userFromSNError();
    /// Reports a query under its own action, with its POST arguments over its GET arguments.
    static void logLocalQuery(std::string_view action, Value get, const Value& post);

private:
    void onWindowOpen(const LoggedWindow& window);
    void onWindowClose(const LoggedWindow& window);

    std::optional<ServerLogsParams> lastWindowLog_;
    Scope scope_;
};

} // namespace rollgrave::core

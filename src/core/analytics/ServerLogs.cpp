/*
 * Turns window events from the bus, and direct calls for loading, payments, feedback and queries,
 * into named events that all leave through `sendEvent`. The constructor subscribes to windows
 * being shown and hidden, and `scope_` holds those subscriptions. Showing a window also updates
 * `lastWindowLog_`, which is kept whether or not windows are being reported.
 */
#include "core/analytics/ServerLogs.h"

#include "core/Game.h"
#include "core/ports/PlayerPort.h"
#include "core/ports/ServerPort.h"

namespace rollgrave::core {
namespace {

void sendEvent(std::string_view name, const Value& params) {
    ServerPort::get().flashLogs(name, params);
}

void sendWindowEvent(std::string_view name, const LoggedWindow& window) {
    if (!PlayerPort::get().needLogWindows()) {
        return;
    }
    // A window without parameters is skipped here even when the player's windows are logged.
    if (const std::optional<ServerLogsParams> params = window.getLogParams()) {
        sendEvent(name, params->getParams());
    }
}

} // namespace

ServerLogs::ServerLogs(EventDispatcher& bus) {
    const auto listen = [&](std::string_view type, void (ServerLogs::*handler)(const LoggedWindow&)) {
        scope_.listen(bus, type, [this, handler](Event& event) {
            // An event of another class under the same type, or one about no window, goes no
            // further, so the handlers can take a reference.
            const auto* windowEvent = dynamic_cast<const LoggedWindowEvent*>(&event);
            if (windowEvent && windowEvent->loggedWindow()) {
                (this->*handler)(*windowEvent->loggedWindow());
            }
        });
    };
    listen(LoggedWindowEvent::SHOW, &ServerLogs::onWindowOpen);
    listen(LoggedWindowEvent::HIDE, &ServerLogs::onWindowClose);
}

const std::optional<ServerLogsParams>& ServerLogs::lastWindowLog() {
    return Game::getLogs().lastWindowLog_;
}

void ServerLogs::onGameLoad() {
    sendEvent("gl", ServerLogsParams().addLocalTime().getParams());
}

void ServerLogs::notificationOpen(const Value& data) {
    sendEvent("notify_open", data);
}

void ServerLogs::feedback(const Value& params) {
    sendEvent("feedback", params);
}

void ServerLogs::paymentBefore(const Value& params) {
    sendEvent("pay_before", params);
}

void ServerLogs::paymentGotGoodAnswerFromServer(const Value& params) {
    sendEvent("pay_success", params);
}

void ServerLogs::paymentGotBadAnswerFromServer(const Value& params) {
    sendEvent("pay_fail", params);
}

void ServerLogs::paymentErrorFromAne(const Value& params) {
    sendEvent("pay_error", params);
}

void ServerLogs::userFromSNError() {
    sendEvent("user_from_sn_error", nullptr);
}

void ServerLogs::logLocalQuery(std::string_view action, Value get, const Value& post) {
    if (action != "fllogs") {
        get.merge(post);
        sendEvent(action, get);
    }
}

void ServerLogs::onWindowOpen(const LoggedWindow& window) {
    // The bank leaves the earlier entry in place: after a shop window and then `BankWindow`, the
    // shop's parameters remain. Any other window replaces the entry, and one that is not reported
    // empties it.
    if (window.getClassName() != "BankWindow") {
        lastWindowLog_ = window.getLogParams();
    }
    sendWindowEvent("winOpen", window);
}

void ServerLogs::onWindowClose(const LoggedWindow& window) {
    sendWindowEvent("winClose", window);
}

} // namespace rollgrave::core

#pragma once

#include "extensions/bridge/NativeBridge.h"

#include <map>

namespace rollgrave::extensions {

/// The keys and values by which an answer says how an operation went.
namespace EventsHelper {
constexpr std::string_view STATUS = "status";
constexpr std::string_view STATUSINFO = "statusInfo";
constexpr std::string_view ERROR = "error";
constexpr std::string_view STATUS_OK = "ok";
constexpr std::string_view STATUS_ERROR = "error";
constexpr std::string_view STATUS_CANCELED = "canceled";
} // namespace EventsHelper

/// Takes the answer object of an operation. Wherever one is passed, it may be empty.
using AnswerCallback = std::function<void(const Value& answer)>;

/// Calls `callback` unless it is empty.
void answer(const AnswerCallback& callback, const Value& data);

/// Sorts an answer into success and failure: null, an "error", or the status "error" or "canceled" is a failure.
AnswerCallback getStandartCallbackFunction(AnswerCallback success, AnswerCallback error);

/// The callbacks that wait for the native side, by the names under which it will answer.
class CallbacksController {
public:
    static constexpr std::string_view CALLBACK_TAG = "callback";

    /// Gives the name to pass to the native side. `traceInfo` names the operation in error texts.
    std::string saveCallback(AnswerCallback callback, std::string_view traceInfo = {});
    void forceRemoveCallback(const std::string& callbackCode) { callbacks_.erase(callbackCode); }
    /// False when the event's code names no waiting callback.
    bool checkAndCallCallback(const StatusEvent& event);

private:
    struct AneCallback {
        static constexpr std::string_view NO_TRACE_INFO = "No Callback Trace Info";

        std::string_view getTraceInfo() const { return traceInfo.empty() ? NO_TRACE_INFO : traceInfo; }

        AnswerCallback func;
        std::string traceInfo;
    };

    std::uint32_t lastId_ = 0;
    std::map<std::string, AneCallback> callbacks_;
};

} // namespace rollgrave::extensions

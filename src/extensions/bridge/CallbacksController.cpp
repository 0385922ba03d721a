/*
 * Holds callbacks under generated names until a report arrives with such a name as its code, then
 * parses the report's text and passes the result on.
 */
#include "extensions/bridge/CallbacksController.h"

#include "engine/base/Json.h"
#include "extensions/bridge/Platform.h"

#include <fmt/format.h>

namespace rollgrave::extensions {

void answer(const AnswerCallback& callback, const Value& data) {
    if (callback) {
        callback(data);
    }
}

AnswerCallback getStandartCallbackFunction(AnswerCallback success, AnswerCallback error) {
    return [success = std::move(success), error = std::move(error)](const Value& data) {
        const Value& status = data[EventsHelper::STATUS];
        // Success needs no "ok": an object with neither key counts as one, while {"status":
        // "canceled"} goes to `error`.
        const bool failed = data.isNone() || !data[EventsHelper::ERROR].isNone() ||
                            status == EventsHelper::STATUS_ERROR || status == EventsHelper::STATUS_CANCELED;
        answer(failed ? error : success, data);
    };
}

std::string CallbacksController::saveCallback(AnswerCallback callback, std::string_view traceInfo) {
    // The counter alone keeps names apart; the first one starts with "callback1_".
    std::string name = fmt::format("{}{}_{}", CALLBACK_TAG, ++lastId_, runtime().cosmeticRandom().integer(0, 999));
    callbacks_[name] = {std::move(callback), std::string(traceInfo)};
    return name;
}

bool CallbacksController::checkAndCallCallback(const StatusEvent& event) {
    // Taken out before it is called, so a callback is answered at most once and may itself save or
    // remove callbacks.
    const auto entry = callbacks_.extract(event.code);
    if (!entry) {
        return false;
    }
    std::optional<Value> data = tryParseJson(event.level.value_or(""));
    if (!data) {
        const std::string error =
            fmt::format("Error Parse JSON from {} ({})", event.code, entry.mapped().getTraceInfo());
        printToConsole(error);
        // Text that is no JSON still gets an answer, shaped so that the standard callback treats
        // it as a failure.
        data = Value::object({{EventsHelper::ERROR, error}});
    }
    answer(entry.mapped().func, *data);
    return true;
}

} // namespace rollgrave::extensions

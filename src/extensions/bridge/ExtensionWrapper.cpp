/*
 * Connects a wrapper to its native context: `open` gets one from the bridge, and `attach` sends
 * its reports to `onStatus`. Answers that come later are matched by name: `request` saves the
 * callbacks and passes their name along, and a report with that name as its code sets them off.
 */
#include "extensions/bridge/ExtensionWrapper.h"

#include <fmt/format.h>

namespace rollgrave::extensions {

ExtensionWrapper::~ExtensionWrapper() {
    if (context_) {
        // The handler captures `this`, and the shared context may outlive the wrapper, so the
        // handler must go first.
        context_->setStatusHandler(nullptr);
    }
}

void ExtensionWrapper::open(std::string_view extensionId, std::string_view contextType) {
    if (!isPhone()) {
        return;
    }
    auto* bridge = port<NativeBridge>();
    // A missing bridge and a bridge that gives no context end the same way: a log line, and a
    // wrapper without a context.
    if (auto context = bridge ? bridge->createContext(extensionId, contextType) : nullptr) {
        attach(std::move(context));
    } else {
        debugLog("ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
    }
}

void ExtensionWrapper::attach(std::shared_ptr<ExtensionContext> context) {
    context_ = std::move(context);
    context_->setStatusHandler([this](const StatusEvent& event) { onStatus(event); });
}

Value ExtensionWrapper::call(std::string_view operation, const Arguments& arguments) const {
    return context_ ? context_->call(operation, arguments) : Value();
}

std::optional<std::string> ExtensionWrapper::callForText(std::string_view operation, const Arguments& arguments) const {
    const Value result = call(operation, arguments);
    // A result of another type is not converted; it gives no value.
    return result.isText() ? result.toOptionalText() : std::nullopt;
}

std::string ExtensionWrapper::saveCallback(AnswerCallback success, AnswerCallback error, std::string_view traceInfo) {
    return callbacksController_.saveCallback(getStandartCallbackFunction(std::move(success), std::move(error)),
                                             traceInfo);
}

bool ExtensionWrapper::request(std::string_view operation, Arguments arguments, AnswerCallback success,
                               AnswerCallback error, std::string_view traceInfo) {
    if (hasContext()) {
        // Saved before the call, so that an answer arriving during the call already finds its
        // callback.
        arguments.emplace_back(saveCallback(std::move(success), std::move(error), traceInfo));
        call(operation, arguments);
    }
    return hasContext();
}

void ExtensionWrapper::onStatus(const StatusEvent& event) {
    if (event.code == STATUS_LOGGING) {
        dispatchEvent(LogEvent::ofLevel(event.level));
    } else if (event.code == STATUS_FORCE_REMOVE_CALLBACK) {
        // Here the level carries the callback's name; an unknown name removes nothing.
        callbacksController_.forceRemoveCallback(event.level.value_or(""));
    } else if (!callbacksController_.checkAndCallCallback(event)) {
        // An answer whose callback was already used or removed also ends up here.
        onOwnStatus(event);
    }
}

void ExtensionWrapper::debugLog(std::string_view message) const {
    if (!logTag_.empty()) {
        printToConsole(fmt::format("[{}] {}", logTag_, message));
    }
}

} // namespace rollgrave::extensions

/*
 * Plays the native half of the extensions. Calls on a context arrive in `onCall`, which notes them
 * as text, remembers callback names and picks the result. `sendStatus` and `answer` go the other
 * way, through the context that `createContext` stored. The contexts and the host's hook point
 * back to the bridge, so it must outlive their use.
 */
#include "support/ScriptedBridge.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

namespace rollgrave::test {

class ScriptedBridge::Context final : public extensions::ExtensionContext {
public:
    Context(ScriptedBridge& bridge, std::string_view extensionId) : bridge_(bridge), extensionId_(extensionId) {}

    Value call(std::string_view operation, const Arguments& arguments) override {
        return bridge_.onCall(extensionId_, operation, arguments);
    }

private:
    ScriptedBridge& bridge_;
    std::string extensionId_;
};

void ScriptedBridge::install(host::HeadlessHost& host, std::string_view manufacturer) {
    host.setup().device.manufacturer = manufacturer;
    // The earlier hook is kept and runs first, so this bridge takes the place of one that it
    // provides.
    host.setup().onAttach = [this, earlier = host.setup().onAttach](Runtime& run) {
        if (earlier) {
            earlier(run);
        }
        providePort<NativeBridge>(*this);
    };
    // A run that has already attached will not call the new hook.
    if (Runtime::current()) {
        providePort<NativeBridge>(*this);
    }
}

std::shared_ptr<extensions::ExtensionContext> ScriptedBridge::createContext(std::string_view extensionId,
                                                                            std::string_view) {
    if (missingExtensions.contains(extensionId)) {
        return nullptr;
    }
    // A second context for the same id takes the entry, and status events no longer reach the
    // first.
    return contexts_[std::string(extensionId)] = std::make_shared<Context>(*this, extensionId);
}

Value ScriptedBridge::onCall(const std::string& extensionId, std::string_view operation, const Arguments& arguments) {
    std::vector<std::string> shown;
    for (const Value& argument : arguments) {
        // Any text that begins with "callback" counts as a callback's name. It is noted as
        // "<callback>", so expected calls need not know the exact name.
        const bool isCallback = argument.isText() && argument.toText().starts_with("callback");
        if (isCallback) {
            waiting_[std::string(operation)] = {extensionId, argument.toText()};
        }
        shown.push_back(isCallback ? "<callback>" : toJson(argument));
    }
    calls_.push_back(fmt::format("{}({})", operation, join(shown, ",")));

    // A handler wins over a fixed result for the same operation.
    if (const auto handler = handlers.find(operation); handler != handlers.end()) {
        return handler->second(arguments);
    }
    const auto result = results.find(operation);
    return result == results.end() ? Value() : result->second;
}

void ScriptedBridge::sendStatus(std::string_view extensionId, std::string code, std::optional<std::string> level) {
    contexts_.at(std::string(extensionId))->dispatchStatus({std::move(code), std::move(level)});
}

const std::string& ScriptedBridge::callbackOf(std::string_view operation) const {
    return waiting_.at(std::string(operation)).callback;
}

void ScriptedBridge::answer(std::string_view operation, std::string json) {
    // A copy, because the game may call the same operation again while it handles the answer,
    // which overwrites the entry.
    const Waiting waiting = waiting_.at(std::string(operation));
    sendStatus(waiting.extensionId, waiting.callback, std::move(json));
}

} // namespace rollgrave::test

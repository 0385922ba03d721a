#pragma once

#include "extensions/bridge/NativeBridge.h"
#include "host/headless/HeadlessHost.h"

#include <map>
#include <set>

namespace rollgrave::test {

/// The native side of every extension: it records the calls, gives the results it was told to, and sends status events.
class ScriptedBridge final : public extensions::NativeBridge {
public:
    using Arguments = extensions::ExtensionContext::Arguments;

    static constexpr std::string_view ANDROID = "Android Linux";
    static constexpr std::string_view IOS = "Apple iOS";

    /// Turns the host into a phone with this bridge, in the current run (if any) and in later ones.
    void install(host::HeadlessHost& host, std::string_view manufacturer);

    /// The immediate results by operation; an operation without one answers undefined.
    std::map<std::string, Value, std::less<>> results;
    /// Operations that do more than give a fixed result.
    std::map<std::string, std::function<Value(const Arguments&)>, std::less<>> handlers;
    /// The ids of the extensions that give no context.
    std::set<std::string, std::less<>> missingExtensions;

    /// The calls since the last look, each like `login(<callback>,"email")`.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }
    /// Sends a status event on the newest context of that extension.
    void sendStatus(std::string_view extensionId, std::string code, std::optional<std::string> level = {});
    /// The callback's name in the newest call of that operation.
    const std::string& callbackOf(std::string_view operation) const;
    /// Answers the newest call of that operation with JSON text.
    void answer(std::string_view operation, std::string json);

    std::shared_ptr<extensions::ExtensionContext> createContext(std::string_view extensionId,
                                                                std::string_view contextType) override;

private:
    class Context;
    struct Waiting {
        std::string extensionId;
        std::string callback;
    };

    Value onCall(const std::string& extensionId, std::string_view operation, const Arguments& arguments);

    std::vector<std::string> calls_;
    std::map<std::string, std::shared_ptr<extensions::ExtensionContext>> contexts_;
    std::map<std::string, Waiting> waiting_;
};

} // namespace rollgrave::test

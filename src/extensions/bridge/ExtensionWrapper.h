#pragma once

#include "extensions/bridge/CallbacksController.h"
#include "extensions/bridge/LogEvent.h"
#include "extensions/bridge/Platform.h"

namespace rollgrave::extensions {

/// What every wrapper of a native extension shares: the context, calls by name, answers through a table of waiting
/// callbacks, and the native side's log lines as `LogEvent`s. Without a context every call answers undefined.
class ExtensionWrapper : public EventDispatcher {
public:
    static constexpr std::string_view STATUS_LOGGING = "LOGGING";
    static constexpr std::string_view STATUS_FORCE_REMOVE_CALLBACK = "FORCE_REMOVE_CALLBACK";

    ~ExtensionWrapper() override;

    static bool isSupported() { return isPhone(); }
    bool hasContext() const { return context_ != nullptr; }

    /// For the wrapper's companion objects, which share its context.
    Value call(std::string_view operation, const ExtensionContext::Arguments& arguments = {}) const;

protected:
    using Arguments = ExtensionContext::Arguments;

    /// `logTag` is empty for a wrapper whose own debug log is off.
    explicit ExtensionWrapper(std::string_view logTag = {}) : logTag_(logTag) {}

    /// Asks the bridge for a context; does nothing off a phone.
    void open(std::string_view extensionId, std::string_view contextType = {});
    void attach(std::shared_ptr<ExtensionContext> context);

    /// Registers the pair and gives the name under which the native side answers it.
    std::string saveCallback(AnswerCallback success, AnswerCallback error, std::string_view traceInfo = {});
    /// Calls with the callback's name as the last argument. False, with nothing done, when there is no context.
    bool request(std::string_view operation, Arguments arguments, AnswerCallback success, AnswerCallback error,
                 std::string_view traceInfo = {});
    /// The result when it is a text.
    std::optional<std::string> callForText(std::string_view operation, const Arguments& arguments = {}) const;

    /// Handles log lines and callbacks, and passes every other code to `onOwnStatus`.
    virtual void onStatus(const StatusEvent& event);
    virtual void onOwnStatus(const StatusEvent& /*event*/) {}

    void debugLog(std::string_view message) const;

    CallbacksController callbacksController_;

private:
    std::string_view logTag_;
    std::shared_ptr<ExtensionContext> context_;
};

} // namespace rollgrave::extensions

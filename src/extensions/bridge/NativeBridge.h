#pragma once

#include "engine/base/Value.h"

#include <functional>

namespace rollgrave::extensions {

/// A report from the native side of an extension.
struct StatusEvent {
    std::string code;
    std::optional<std::string> level;
};

/// One open line to a native extension.
class ExtensionContext {
public:
    using Arguments = std::vector<Value>;

    virtual ~ExtensionContext() = default;

    /// Gives the native side's immediate result, and throws what it raises.
    virtual Value call(std::string_view operation, const Arguments& arguments) = 0;

    void setStatusHandler(std::function<void(const StatusEvent&)> handler) { statusHandler_ = std::move(handler); }
    void dispatchStatus(const StatusEvent& event) const {
        if (statusHandler_) {
            statusHandler_(event);
        }
    }

private:
    std::function<void(const StatusEvent&)> statusHandler_;
};

/// The port to the phone's native extensions. A desktop has none.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// Null when the extension is not installed.
    virtual std::shared_ptr<ExtensionContext> createContext(std::string_view extensionId,
                                                            std::string_view contextType) = 0;
};

} // namespace rollgrave::extensions

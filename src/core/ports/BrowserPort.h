#pragma once

#include "core/ports/OptionalPort.h"

namespace rollgrave::core {

/// What a browser offers the log of a web build.
class BrowserPort : public OptionalPort<BrowserPort> {
public:
    /// May throw when the page refuses to be asked.
    virtual bool hasConsole() { return false; }
    virtual void logToConsole(const std::string& /*line*/) {}

    /// Replaces the context menu by one of this item alone, until the handle is cancelled.
    virtual Handle showOnlyMenuItem(std::string_view /*label*/, Callback /*onSelect*/) { return {}; }
    /// Opens the save-file dialog.
    virtual void offerFile(const std::string& /*name*/, const std::string& /*content*/) {}
};

} // namespace rollgrave::core

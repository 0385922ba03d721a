#pragma once

#include "core/ports/BrowserPort.h"

namespace rollgrave::app {

/// Reaches the browser's console through the hosting page, in a build that has one.
class PageConsole final : public core::BrowserPort {
public:
    bool hasConsole() override;
    void logToConsole(const std::string& line) override;
};

} // namespace rollgrave::app

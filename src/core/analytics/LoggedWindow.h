#pragma once

#include "core/analytics/ServerLogsParams.h"
#include "engine/runtime/Event.h"

namespace rollgrave::core {

/// A window, as analytics sees it.
class LoggedWindow {
public:
    virtual ~LoggedWindow() = default;

    virtual std::string_view getClassName() const = 0;
    /// None for a window that is not reported.
    virtual std::optional<ServerLogsParams> getLogParams() const { return ServerLogsParams::ofWindow(*this); }
};

/// The base of the window layer's events on the bus.
class LoggedWindowEvent : public Event {
public:
    /// Its show animation has ended.
    static constexpr std::string_view SHOW = "common window show";
    /// It has left the screen.
    static constexpr std::string_view HIDE = "common window hide";

    LoggedWindowEvent(std::string_view type, const LoggedWindow* window) : Event(type), window_(window) {}

    /// Null for an event about no window in particular.
    const LoggedWindow* loggedWindow() const { return window_; }

private:
    const LoggedWindow* window_;
};

} // namespace rollgrave::core

#pragma once

#include "core/analytics/LoggedWindow.h"

namespace rollgrave::gui {

class CommonWindow;

/// A step in a window's life, dispatched on the game's bus. The base class adds `HIDE`: removed and disposed.
class CommonWindowEvent final : public core::LoggedWindowEvent {
public:
    static constexpr std::string_view SHOW_START = "common window show start";
    static constexpr std::string_view SHOW_FINISH = SHOW;
    static constexpr std::string_view HIDE_START = "common window hide start";
    /// The layer has no child left; this one is about no window.
    static constexpr std::string_view HIDE_ALL = "all collections closed";

    explicit CommonWindowEvent(std::string_view type, CommonWindow* window = nullptr);

    /// For listeners of these events.
    static CommonWindow* windowOf(const Event& event) { return event.payload<CommonWindow*>(); }
};

} // namespace rollgrave::gui

#pragma once

#include "engine/runtime/Promise.h"
#include "gui/framework/CommonWindow.h"

namespace rollgrave::gui {

/// The layer of open windows; the last child is on top.
///
/// Its queries count a window until it has finished hiding, and never the busy overlay; `numChildren` counts both.
class WindowContainer final : public toolkit::Clip {
public:
    /// The layer made last, in which all windows open; null before there is one.
    static std::shared_ptr<WindowContainer> current();

    bool isEmpty(const CommonWindow* excludeWindow = nullptr) const;
    CommonWindow* getTopWindow() const;
    bool isWindowOnTop(const CommonWindow& window) const { return window.stage() && getTopWindow() == &window; }
    bool isBlurWindowOnStage() const;
    /// The child index of the lowest window with that id, or -1.
    int getWindowIndexById(std::string_view id) const;
    /// The highest window with that id, or null.
    CommonWindow* getWindowById(std::string_view id) const;

    /// Shows the HUD when no window but `excludeWindow` is open, else hides it.
    void updateHud(const CommonWindow* excludeWindow = nullptr) const;
    /// Fulfilled at once when no window is open, else when the layer next has no child at all.
    Promise whenAllClose();
    /// From the top down.
    void closeAll();
    /// The top window only.
    void close();

private:
    void init() override;
    /// The top one first.
    std::vector<CommonWindowPtr> windows() const;
};

} // namespace rollgrave::gui

#pragma once

#include "gui/framework/CommonWindow.h"

namespace rollgrave::gui {

/// The one busy overlay, which takes all touches from its second second on. It does not count as an open window.
class LoaderWindow final : public CommonWindow {
public:
    /// Without `anim` it cannot be seen. Does nothing while it is shown, or before there is a window layer.
    static void show(bool anim = false);
    static void hide();
    static bool getShown();

    LoaderWindow() : CommonWindow({.needBlur = false}) {}

    bool isBusyOverlay() const override { return true; }
    std::string_view getClassName() const override { return "LoaderWindow"; }
    std::optional<core::ServerLogsParams> getLogParams() const override { return std::nullopt; }

private:
    void fill() override;
    double getHideTime() const override { return 0; }
};

} // namespace rollgrave::gui

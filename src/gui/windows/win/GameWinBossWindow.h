#pragma once

#include "gui/windows/win/WinWindow.h"

namespace rollgrave::gui {

/// After an area's boss: the area's reward flies out of a chest.
class GameWinBossWindow final : public WinWindow {
public:
    static std::shared_ptr<GameWinBossWindow> of(gameplay::GameStatsPtr stats, Callback onClose);

    using WinWindow::WinWindow;

    std::string_view getClassName() const override { return "GameWinBossWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("win_window_boss", "win_window_boss_turned"); }
    void fill() override;
};

} // namespace rollgrave::gui

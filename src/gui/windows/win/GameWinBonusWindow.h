#pragma once

#include "gui/windows/win/WinWindow.h"

namespace rollgrave::gui {

/// After a bonus level: the tickets collected, and an advert that multiplies them.
class GameWinBonusWindow final : public WinWindow {
public:
    static std::shared_ptr<GameWinBonusWindow> of(gameplay::GameStatsPtr stats, Callback onClose);

    using WinWindow::WinWindow;

    std::string_view getClassName() const override { return "GameWinBonusWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("win_bonus_window", "win_bonus_window_turned"); }
    void fill() override;
    void onMultiplied(int factor);

    bool multiplied_ = false;
};

} // namespace rollgrave::gui

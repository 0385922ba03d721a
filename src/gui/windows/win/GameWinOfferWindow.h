#pragma once

#include "gui/windows/win/WinWindow.h"
#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gui {

/// After a level of a timed offer: the player's step along the offer's track.
class GameWinOfferWindow final : public WinWindow {
public:
    static std::shared_ptr<GameWinOfferWindow> of(gameplay::GameStatsPtr stats, Callback onClose);

    using WinWindow::WinWindow;

    std::string_view getClassName() const override { return "GameWinOfferWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("win_window_offer", "win_window_offer_turned"); }
    void fill() override;
    void onRealStartShow() override;

    toolkit::ClipAnim* track_ = nullptr; ///< a part of the content
};

} // namespace rollgrave::gui

#pragma once

#include "gameplay/level/GameStats.h"
#include "gui/windows/shared/ResultWindow.h"

namespace rollgrave::gui {

/// The base of the four windows after a won level. The level's end has been applied to the player before one is built.
/// A part "btn_no_ads" works by itself.
class WinWindow : public ResultWindow {
public:
    /// `onClose` runs when the window starts to hide; it may be empty.
    WinWindow(gameplay::GameStatsPtr stats, Callback onClose)
        : stats_(std::move(stats)), onClose_(std::move(onClose)) {}

protected:
    const gameplay::GameStatsPtr& stats() const { return stats_; }

    /// Writes the title and wires the buttons that all of them have.
    void fillFrame(const std::string& title, std::string_view okTextKey);
    /// Lights the parts "skull_0" and "skull_1" a moment into the show.
    void lightSkulls() const;

    void updateUserData() override;
    void realHide(bool sound) override;

private:
    gameplay::GameStatsPtr stats_;
    Callback onClose_;
};

} // namespace rollgrave::gui

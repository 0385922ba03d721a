#pragma once

#include "gui/windows/win/WinWindow.h"
#include "model/tables/items/ItemCount.h"

#include <optional>

namespace rollgrave::gui {

class AreaProgressClip;
class StarsEventPanel;

/// After an ordinary level: its stars, money, keys and tickets, and the progress in the area and in the stars event.
/// It opens the notices of the prizes that the win has brought.
class GameWinWindow final : public WinWindow {
public:
    static std::shared_ptr<GameWinWindow> of(gameplay::GameStatsPtr stats, Callback onClose) {
        return shown(create<GameWinWindow>(std::move(stats), std::move(onClose)));
    }

    GameWinWindow(gameplay::GameStatsPtr stats, Callback onClose);

    std::string_view getClassName() const override { return "GameWinWindow"; }

private:
    static constexpr std::string_view HAULS[] = {"keys", "tickets"};

    /// The player's count of something that is picked up on the field.
    struct Haul {
        int before, now;
        static Haul of(const model::Item* item, int collected);
    };

    toolkit::ClipPtr getContent() override { return makeContent("win_window", "win_window_turned"); }
    void fill() override;
    void onShow() override;
    void onStageResize() override;
    /// The keys and tickets hang from the top corners of the screen.
    std::span<const std::string_view> pinnedParts() const override { return HAULS; }
    void realHide(bool sound) override;

    // The state before the level, from which `celebrate` moves on.
    void fillHauls();
    void fillProgress();
    void fillButtons();

    void celebrate(double continueDelay);
    void revealStars();
    void revealHauls();
    /// Gives the seconds for which the buttons should stay out of sight.
    double schedulePrizeWindows() const;
    void onDoubled();
    void askForNotifications() const;

    Haul keys_;
    Haul tickets_;
    bool doublingOffered_;
    bool doubled_ = false;
    /// Counted as flying until the window closes and lets it fly.
    std::optional<model::ItemCount> wonMoney_;
    std::shared_ptr<StarsEventPanel> starsPanel_;
    std::shared_ptr<AreaProgressClip> ring_;
};

} // namespace rollgrave::gui

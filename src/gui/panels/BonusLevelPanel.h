#pragma once

#include "gameplay/level/GameStats.h"
#include "gui/panels/LevelPanel.h"

namespace rollgrave::gui {

/// The shots left on a bonus level, and the tickets collected in it.
class BonusLevelPanel final : public LevelPanel {
public:
    explicit BonusLevelPanel(gameplay::GameStatsPtr stats)
        : LevelPanel("bonus_level_panel"), stats_(std::move(stats)) {}

    void onMoveFinish();

private:
    void fill() override;
    void layOut() override;
    void showTickets();

    gameplay::GameStatsPtr stats_;
    /// Where the tickets stand, right of the shots, on an upright screen.
    Point ticketsInRow_;
};

} // namespace rollgrave::gui

#pragma once

#include "gameplay/level/GameStats.h"
#include "gui/panels/LevelPanel.h"

namespace rollgrave::gui {

/// The player's keys, which come into view for a moment whenever their number changes.
class KeysLevelPanel final : public LevelPanel {
public:
    explicit KeysLevelPanel(gameplay::GameStatsPtr stats) : LevelPanel("keys_level_panel"), stats_(std::move(stats)) {}

private:
    void fill() override;
    void layOut() override;
    void flash();
    void showKeys();

    gameplay::GameStatsPtr stats_;
    Handle flashing_;
};

} // namespace rollgrave::gui

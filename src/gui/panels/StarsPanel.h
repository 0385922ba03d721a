#pragma once

#include "engine/display/Quad.h"
#include "gameplay/level/GameStats.h"
#include "gui/panels/LevelPanel.h"

#include <array>

namespace rollgrave::gui {

/// The score bar, with a star at each of the level's three thresholds.
class StarsPanel final : public LevelPanel {
public:
    explicit StarsPanel(gameplay::GameStatsPtr stats) : LevelPanel("stars_panel"), stats_(std::move(stats)) {}

    /// Moves the bar to the play's score.
    void updateScore(double seconds = 0.5);

private:
    void fill() override;
    void layOut() override;
    /// Turns the bar to stand with its empty end down, or to lie as drawn.
    void standOnEnd(bool onEnd);
    void showScore(int score);
    void closeStars();
    /// From the bar's left end.
    double distanceOf(int score) const;

    gameplay::GameStatsPtr stats_;
    std::array<toolkit::ClipAnimPtr, 3> stars_;
    std::shared_ptr<Quad> barMask_;
    double barWidth_ = 0;
    /// Content px across, of the panel lying as drawn, its stars left out.
    double lyingWidth_ = 0;
    int curScore_ = 0;
    Handle counting_;
};

} // namespace rollgrave::gui

#pragma once

#include "gui/panels/LevelPanel.h"

#include <vector>

namespace rollgrave::gameplay {
class GameContainer;
}

namespace rollgrave::gui {

class HudContainer;

/// The stones that frame what stands in the columns beside a turned field: the boosts (and the move buttons in their
/// place), the panel left of the field, the balls button, and the pause button with the sound badge.
/// It lies on the field under everything else there, and so under the HUD; upright it is out of sight.
class SidePlaques final : public LevelPanel {
public:
    /// `column` holds the boosts panel first, then the panels that take its place; `left` is the panel that stands left
    /// of the field, or null on a level without one.
    SidePlaques(gameplay::GameContainer& field, HudContainer& hud, std::vector<const LevelPanel*> column,
                const LevelPanel* left)
        : LevelPanel("side_plaques"), field_(field), hud_(hud), column_(std::move(column)), left_(left) {}

private:
    void fill() override;
    void layOut() override;
    void followHud() const;
    /// Stretches that stone over `framed` (stage px) with a margin, or hides it when `framed` is empty. One that
    /// `hangs` reaches up past the top edge of the screen or the banner.
    void frame(std::string_view stone, const Rect& framed, double margin, bool hangs = false);

    gameplay::GameContainer& field_;
    HudContainer& hud_;
    std::vector<const LevelPanel*> column_;
    const LevelPanel* left_;
};

} // namespace rollgrave::gui

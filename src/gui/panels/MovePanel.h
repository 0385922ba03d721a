#pragma once

#include "gui/panels/LevelPanel.h"

namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

namespace rollgrave::gui {

/// What the player can do while the balls fly: call them home, or pay to take the shot back. It starts hidden.
class MovePanel final : public LevelPanel {
public:
    explicit MovePanel(gameplay::GameContainer& field) : LevelPanel("move_panel"), field_(field) {}

private:
    void fill() override;
    void layOut() override;
    void buyRevert();

    gameplay::GameContainer& field_;
    /// Where the buttons stand in a row below an upright field.
    Point skipInRow_;
    Point restoreInRow_;
};

} // namespace rollgrave::gui

#pragma once

#include "gui/widgets/CountUp.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

class FreeMoneyPanel;

/// The top bar: money, energy, the sound switches and the daily rewards; in a level, the pause and balls buttons.
class HudMainTop final : public toolkit::Clip {
private:
    enum class Screen { Map, OfferLevels, Level };

    void init() override;
    void animateDailyChestsButton();
    void wireButtons();
    void addConsoleButton();
    void setScreen(Screen screen);
    void refresh();
    void showEnergy() const;
    void showSwitches() const;
    void placeBadge() const;
    void onStageResize();

    toolkit::ClipPtr content_;
    std::shared_ptr<FreeMoneyPanel> freeMoney_;
    /// The parts on the right half of the canvas and their x on it: they keep to the stage's right edge.
    std::vector<std::pair<DisplayObject*, double>> rightParts_;
    /// The sound badge and its word, with where the drawing puts them.
    std::vector<std::pair<DisplayObject*, Point>> badgeParts_;
    Screen screen_ = Screen::Map;
    CountUp money_;
};

} // namespace rollgrave::gui

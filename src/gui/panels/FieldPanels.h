#pragma once

#include "gameplay/ports/LevelHud.h"

namespace rollgrave::gui {

class BonusLevelPanel;
class BoostsPanel;
class HudContainer;
class KeysLevelPanel;
class MovePanel;
class SidePlaques;
class StarsPanel;

/// The panels that one level needs: two below the field, and the others in the HUD layer.
class FieldPanels final : public gameplay::LevelPanels {
public:
    FieldPanels(gameplay::GameContainer& field, HudContainer& hudLayer);

    void onMoveStart() override;
    void onMoveFinish() override;
    void holdBack() override;
    void bringIn(double seconds) override;
    toolkit::Clip* getBoostIcon(const model::Item* boost) override;
    void dispose() override;

private:
    /// Lets the HUD come back, unless a window wants it away.
    void releaseHud() const;

    HudContainer& hud_;
    std::shared_ptr<BoostsPanel> boosts_;
    std::shared_ptr<MovePanel> move_;
    std::shared_ptr<SidePlaques> plaques_;
    // Each of these is null on the levels that lack it.
    std::shared_ptr<KeysLevelPanel> keys_;
    std::shared_ptr<BonusLevelPanel> bonus_;
    std::shared_ptr<StarsPanel> stars_;
};

} // namespace rollgrave::gui

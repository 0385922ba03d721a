#pragma once

#include "gameplay/ports/LevelHud.h"

namespace rollgrave::gui {

/// Surrounds a play field with its panels, the HUD layer and the phone.
class PlayHud final : public gameplay::LevelHud {
public:
    std::unique_ptr<gameplay::LevelPanels> createPanels(gameplay::GameContainer& field) override;
    Container& getHudContainer() override;
    double getTopBannerHeight() const override;
    void vibrate(int milliseconds) override;
};

} // namespace rollgrave::gui

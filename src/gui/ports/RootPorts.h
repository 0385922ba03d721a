#pragma once

#include "core/ports/ScreensPort.h"
#include "gameplay/ports/LevelNavigation.h"
#include "gui/framework/WindowSurroundings.h"
#include "model/ports/Screens.h"

// The root container as the lower layers and the window framework see it. All of these can be asked before it exists.
namespace rollgrave::gui {

/// Makes the root container at the game's start.
class RootScreens final : public core::ScreensPort {
public:
    void start() override;
    int currentLevelId() const override;
};

class ModelScreens final : public model::Screens {
public:
    bool isTutorOnBoost(const model::Item& boost) const override;
    void onAdWatched(const model::UserAdType& kind) override;
    int getDroppedItemsCount(const model::Item& item) const override;
    int getFakeItemsCount(const model::Item& item) const override;
    void toOfferArea(const std::shared_ptr<model::UserOfferLT>& offer) override;
    void showNoAdInfoText(toolkit::Clip& anchor) override;
    void dispatchOnRoot(const std::string& type) override;
};

class PlayNavigation final : public gameplay::LevelNavigation {
public:
    void showLevels(const gameplay::GameStatsPtr& stats) override;
    void playCurrentLevel(bool needWindow) override;
    void toOfferArea(const std::shared_ptr<model::UserOfferLT>& offer) override;
};

class RootSurroundings final : public WindowSurroundings {
public:
    void showHud() override;
    void hideHud() override;
    int getTopBannerHeight() const override;
    void showTicketsWindow() override;
};

} // namespace rollgrave::gui

#pragma once

#include "core/input/IInfoPrinter.h"
#include "gameplay/level/GameStats.h"
#include "model/user/progress/UserLevel.h"
#include "toolkit/clips/Clip.h"

#include <optional>

namespace rollgrave::core {
class IPreloader;
} // namespace rollgrave::core

namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

namespace rollgrave::gui {

class AreaContainer;
class DropContainer;
class HudContainer;
class LeftContainer;
class OfferAreaContainer;
class StartUp;
class WindowContainer;

/// The root of the game's display tree: one screen at the bottom (the map, a play field or an offer's levels), the
/// layers above it, and the switches between the screens.
class MainContainer final : public toolkit::Clip, public core::IInfoPrinter {
public:
    /// Null until the game has been started.
    static MainContainer* current();

    MainContainer();
    ~MainContainer() override;

    /// Shows the loading screen, loads the game and goes on to the first screen.
    void start(Callback onPreloaderLoad = {});
    /// Null once the first screen is chosen.
    core::IPreloader* getPreloader() const;
    bool isPlayingIntro() const;
    void skipIntro();
    void printInfo(const std::vector<std::string>&) override {}

    // The layers; null until the data has loaded.
    LeftContainer* getLeftContainer() const { return leftContainer_.get(); }
    HudContainer* getHudContainer() const { return hudContainer_.get(); }
    WindowContainer* getWindowContainer() const { return windowContainer_.get(); }
    DropContainer* getDropContainer() const { return dropContainer_.get(); }

    /// Null outside a level.
    gameplay::GameContainer* getGameContainer() const { return gameContainer_.get(); }
    /// Null until the map is first shown; from then on also while another screen is up.
    AreaContainer* getAreaContainer() const { return areaContainer_.get(); }
    /// Null unless the offer's level screen is up.
    OfferAreaContainer* getOfferAreaContainer() const { return offerAreaContainer_.get(); }
    OfferAreaContainer* getOfferContainer() const { return getOfferAreaContainer(); }

    /// Shows the map. `stats` is the play that has just ended, if any.
    void showLevels(gameplay::GameStatsPtr stats = nullptr);
    /// What the current area offers next: a waiting bonus level, a common level, or its boss; none when the area is
    /// disabled or has nothing left.
    std::optional<model::UserLevel> nextLevel() const;
    /// Plays `nextLevel`; a waiting bonus level starts without the level's window.
    void playCurrentLevel(bool needWindow);
    void playLevel(const model::UserLevel& userLevel, bool needWindow = false);
    /// The old screen stays until the server has let the level start, and for good when it does not.
    void play(const gameplay::GameStatsPtr& stats, bool needWindow = false);
    /// Shows the offer's levels; or the map, when its reward waits or its time is up.
    void toOfferArea(std::shared_ptr<model::UserOfferLT> userOffer);

    /// The ids of the loaded levels that use an unknown kind of object, by kind. They are logged too.
    static std::map<int, std::set<std::string>> checkUnknownObjects();

private:
    friend class StartUp;

    void init() override;
    void addLayers();
    void disposeContainers();
    void celebrate(gameplay::GameStats& won);
    void requestLevel(const gameplay::GameStatsPtr& stats);
    void enterLevel(const gameplay::GameStatsPtr& stats);

    std::unique_ptr<StartUp> startUp_;
    std::shared_ptr<LeftContainer> leftContainer_;
    std::shared_ptr<HudContainer> hudContainer_;
    std::shared_ptr<WindowContainer> windowContainer_;
    std::shared_ptr<DropContainer> dropContainer_;
    std::shared_ptr<gameplay::GameContainer> gameContainer_;
    std::shared_ptr<OfferAreaContainer> offerAreaContainer_;
    std::shared_ptr<AreaContainer> areaContainer_;
};

} // namespace rollgrave::gui

#pragma once

#include <memory>

namespace rollgrave::model {
class Item;
} // namespace rollgrave::model
namespace rollgrave::toolkit {
class Clip;
} // namespace rollgrave::toolkit
namespace rollgrave::inline engine {
class Container;
} // namespace rollgrave::inline engine

namespace rollgrave::gameplay {

class GameContainer;

/// The panels around one play field: boosts, skip and revert, stars, keys, bonus moves.
class LevelPanels {
public:
    virtual ~LevelPanels() = default;

    /// Swaps the boosts panel for the move panel.
    virtual void onMoveStart() = 0;
    /// Swaps them back, and marks the moves made on a bonus level.
    virtual void onMoveFinish() = 0;
    /// Keeps the HUD and the boosts out of sight while the level is announced, so that the ribbon fades in over a bare
    /// field; until `bringIn` or `dispose`.
    virtual void holdBack() = 0;
    /// Fades them in with the launcher, in that many seconds; the HUD only when no window is open.
    virtual void bringIn(double seconds) = 0;
    /// The slot of the boosts panel that holds this boost, or null.
    virtual toolkit::Clip* getBoostIcon(const model::Item* boost) = 0;
    /// The field is going: the panels in the HUD layer go with it.
    virtual void dispose() = 0;
};

/// Port: what surrounds the play field on the screen.
class LevelHud {
public:
    virtual ~LevelHud() = default;

    /// Adds the panels that this level needs to the field and to the HUD layer. The field's controllers exist by then.
    virtual std::unique_ptr<LevelPanels> createPanels(GameContainer& field) = 0;
    /// The layer in which a collected present waits for the end of the turn.
    virtual Container& getHudContainer() = 0;
    /// Stage px; 0 without a banner.
    virtual double getTopBannerHeight() const = 0;
    /// Does nothing on a device that cannot.
    virtual void vibrate(int milliseconds) = 0;
};

} // namespace rollgrave::gameplay

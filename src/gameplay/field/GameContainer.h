#pragma once

#include "engine/physics/Space.h"
#include "engine/runtime/Promise.h"
#include "gameplay/field/FieldEffects.h"
#include "gameplay/field/FieldGrid.h"
#include "gameplay/level/GameStats.h"
#include "gameplay/objects/GameObjectFactory.h"

namespace rollgrave::gameplay {

class BoostsController;
class BossController;
class DangerLine;
class FieldShake;
class GameObjectBoss;
class GameSaveController;
class GameTouchController;
class LevelFlow;
class LevelPanels;
class ObjectsContainer;
class Player;
class TurnController;
class TutorController;
class Volley;

/// The play field of one play of one level. It holds the grid and the layers, and is where the collaborators that run
/// the play meet: `Volley`, `TurnController`, `LevelFlow` and the controllers.
///
///     auto field = screen.addChildAt(create<GameContainer>(stats), 0);
///     field->initLevel();
///
/// Before `initLevel`, only `getStats` and `getFactory` may be used; that is enough for drawing objects.
class GameContainer final : public toolkit::Clip {
public:
    explicit GameContainer(GameStatsPtr stats);
    ~GameContainer() override;

    /// Builds the scenery, the launcher and the panels, and starts the level a moment later.
    void initLevel();
    /// Ends all of the field's waiting work, releases its touch locks and deletes the resume file.
    void dispose() override;

    // What panels, windows and the console ask of a field. A field whose level could not be set up, as when the design
    // lacks the ball, never waits for a shot, and the calls below do nothing.

    /// Where a field stands on the stage as it is now, in stage pixels: the grid, without the bands for its panels.
    Rect areaOnStage() const;
    /// How many times as large as its own size a count on the field is drawn.
    double countMagnification() const { return countMagnification_; }

    GameStats& getStats() const { return *stats_; }
    const GameStatsPtr& shareStats() const { return stats_; }
    GameObjectFactory& getFactory() const { return *factory_; }
    BoostsController& getBoostsController() const { return *boosts_; }
    TutorController& getTutorController() const { return *tutor_; }
    LevelPanels& getPanels() const { return *panels_; }
    Player& getPlayer() const { return *player_; }

    /// From the launch of a volley until the rows have moved.
    bool isMoving() const;
    /// Whether a touch on the field would aim now, windows aside.
    bool isAwaitingShot() const;
    /// Starts a turn; `direction` is a unit vector. Ignored while a turn runs.
    void move(Point direction);
    /// Cuts the volley short; its balls fly home in so many seconds.
    void skipMoving(double seconds = 1);
    /// Goes back to the start of the last turn, unless the play is decided.
    void restoreLevel();
    /// Pauses the volley and asks whether to leave.
    void onExit();
    void testWin();
    void testLose();

    // The grid.

    const FieldGrid& getGrid() const { return grid_; }
    FieldGrid& getGrid() { return grid_; }
    GameObjectPtr getObject(Cell cell) const { return grid_.at(cell); }
    const std::vector<std::shared_ptr<GameObjectTrap>>& getAllTraps() const { return traps_; }
    /// The last exit portal placed, for as long as it stands; else null.
    const GameObjectPtr& getPortalOut() const { return portalOut_; }
    /// Null while no boss is on the field.
    std::shared_ptr<GameObjectBoss> getBoss() const;

    /// Throws away every object, without any effect, and fills a grid of `rows` rows from the top. Traps stay.
    /// Nothing shows before `updateVisible`.
    void fillGrid(const LevelRecord& level, int rows);
    /// False, with nothing changed, for null and when one of the object's cells is taken or outside the grid.
    /// Without `show` the object waits for `updateVisible`.
    bool addObject(const GameObjectPtr& object, Cell anchor, bool show = true);
    /// Empties the object's cells at once. Its removal effects follow, but during a turn only at the next frame.
    void removeObject(GameObjectBase& object, bool needCheckWin = true);
    /// Carries out the removals that wait, and those that they set off.
    void removeNeedToRemove();
    bool hasWaitingRemovals() const { return !needToRemove_.empty(); }
    /// See `ObjectsContainer::updateVisible`.
    Promise updateVisible(bool animation = false, double staticObjectsDelay = 1);
    /// Lets objects that were added between turns appear, with touches locked meanwhile.
    void showNewObjects();

    // What the objects and the collaborators ask of each other.

    Space& getSpace() { return space_; }
    ObjectsContainer& getObjects() const { return *objects_; }
    FieldEffects& getEffects() const { return *effects_; }
    DangerLine& getDangerLine() const { return *dangerLine_; }
    FieldShake& getShake() const { return *shake_; }
    Volley& getVolley() const { return *volley_; }
    TurnController& getTurn() const { return *turn_; }
    LevelFlow& getFlow() const { return *flow_; }
    GameTouchController& getTouchController() const { return *touch_; }
    GameSaveController& getSaveController() const { return *save_; }
    /// Null on a level without a boss.
    BossController* getBossController() const { return boss_.get(); }

    /// Extra balls for the rest of the level. During a volley they also burst out of `place`.
    void addBalls(int count, Point place);
    void shake(bool needVibrate);
    /// Shows or hides the danger line.
    void checkWarning();
    /// Keeps the whole stage from taking touches until the handle is cancelled or the field goes.
    Handle lockTouches();

private:
    void init() override;
    void addLayers(const toolkit::ClipPtr& back, const toolkit::ClipAnimPtr& entrance);
    /// The same on a stage of that size.
    Rect areaOn(double width, double height) const;
    void fitToStage();
    void addTrap(const std::shared_ptr<GameObjectTrap>& trap, Cell anchor);
    void discardObjects();

    GameStatsPtr stats_;
    Space space_{ARENA};
    FieldGrid grid_;
    std::vector<std::shared_ptr<GameObjectTrap>> traps_;
    GameObjects needToRemove_;
    GameObjectPtr portalOut_;
    double countMagnification_ = 1;

    // The layers, from the bottom.
    std::shared_ptr<DangerLine> dangerLine_;
    toolkit::ClipPtr trapsLayer_;
    std::shared_ptr<ObjectsContainer> objects_;
    std::shared_ptr<FieldEffects> effects_;
    std::shared_ptr<Player> player_;
    // Then the panels.

    std::unique_ptr<GameObjectFactory> factory_;
    std::unique_ptr<FieldShake> shake_;
    std::unique_ptr<Volley> volley_;
    std::unique_ptr<TurnController> turn_;
    std::unique_ptr<GameTouchController> touch_;
    std::unique_ptr<TutorController> tutor_;
    std::unique_ptr<GameSaveController> save_;
    std::unique_ptr<BossController> boss_;
    std::unique_ptr<BoostsController> boosts_;
    std::unique_ptr<LevelFlow> flow_;
    std::unique_ptr<LevelPanels> panels_;
};

} // namespace rollgrave::gameplay

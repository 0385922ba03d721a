#pragma once

#include "engine/runtime/Runtime.h"
#include "gameplay/level/FieldGeometry.h"
#include "gameplay/level/LevelRecord.h"
#include "gameplay/level/ObjectKinds.h"
#include "gameplay/objects/BodyClip.h"
#include "gameplay/objects/BodyCreatorHelper.h"
#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gameplay {

class BallCommon;
class GameContainer;
class GameObjectBase;
class GameObjectLocker;

using GameObjectPtr = std::shared_ptr<GameObjectBase>;
using GameObjects = std::vector<GameObjectPtr>;

/// One hit on a field object.
struct Strike {
    /// Null when it comes from a bomb's or a special ball's line.
    BallCommon* ball = nullptr;
    /// The pickup bombs that have gone off in this chain; null outside one.
    GameObjects* chain = nullptr;
};

/// Something that stands on the grid: its cells, its answers to hits and turn ends, and its removal.
class GameObjectBase : public BodyClip {
public:
    struct Traits {
        int width = 1;  ///< cells
        int height = 1; ///< cells
        /// Balls bounce off a solid object and fly through any other.
        bool solid = true;
        /// Comes flying from above the field instead of growing in its cell.
        bool fliesIn = false;
        bool movesDown = true;
    };

    void dispose() override;

    void setContainer(GameContainer& field);
    /// None for an object that is not to outlive a resume or a revert.
    std::optional<GameObjectType> getType() const { return type_; }
    void setType(std::optional<GameObjectType> type) { type_ = type; }
    /// What rebuilds the object as it is now; an empty entry for one without a kind.
    LevelRecord::Entry getSaveEntry() const;

    /// The top-left cell.
    Cell anchor() const { return anchor_; }
    void setAnchor(Cell anchor) { anchor_ = anchor; }
    int getWidth() const { return traits_.width; }
    int getHeight() const { return traits_.height; }
    /// In cells.
    int getSquare() const { return traits_.width * traits_.height; }
    /// From the centre of the anchor cell to the object's position.
    virtual Point originOffset() const { return {}; }
    /// The middle of its cells, in the field's px; its score bursts from there.
    virtual Point middle() const;

    bool isSolid() const { return traits_.solid; }
    bool needMoveOnStart() const { return traits_.fliesIn; }
    virtual bool canMoveDown() const { return traits_.movesDown; }
    /// False while it waits in the rows above the field.
    bool isShown() const { return parent() != nullptr; }
    /// Null unless it is a zombie.
    virtual GameObjectLocker* asLocker() { return nullptr; }

    /// Starts the walk animation.
    void move();
    /// Starts the idle animation, out of step with the neighbours.
    void stay();
    virtual void onCollideAnimation();

    /// May run inside a physics step; removal is asked of the field, which picks the moment.
    virtual void onCollideBall(const Strike& strike);
    /// At every turn end, before the rows move.
    virtual void onMoveFinish() {}
    /// The field has emptied the object's cells: it scores, has its last effect and dies. Only the first call counts.
    void onRemove();

    /// Makes the coming removal a swallowing: no score, and the label "close" for a death.
    void setSwallowed();
    void setScoreAvailable(bool available) { scoreAvailable_ = available; }
    /// The labels that it plays on coming into view and on dying, if its armature has them.
    void setAppearAnim(std::string label) { appearAnim_ = std::move(label); }
    void setDeathAnim(std::string label) { deathAnim_ = std::move(label); }
    void setDestroyAnimationDelay(double seconds) { destroyAnimationDelay_ = seconds; }

protected:
    explicit GameObjectBase(Traits traits) : traits_(traits) {}

    GameContainer& field() const { return *field_; }
    /// The field's, for a count that the object draws; 1 while it belongs to no field.
    double countMagnification() const;
    /// The armature that plays the stock labels; null when the content is none.
    toolkit::ClipAnim* armature() const { return armature_; }
    void setArmature(toolkit::ClipAnim* armature) { armature_ = armature; }
    /// Whether the object is alive and its armature has that label.
    bool canPlay(const std::string& label) const;
    /// An armature from the pool, idling.
    static toolkit::ClipAnimPtr standingArt(const std::string& name);

    void build() override;
    void onAddedToStage() override;
    std::unique_ptr<Body> createBody() override;
    /// The block of its cells, unless overridden.
    virtual BodyCreatorHelper::Shapes createShapes() const;

    virtual GameObjectType getSaveType() const { return *type_; }
    virtual int getSaveData() const { return 0; }
    virtual int getScore() const { return 0; }
    virtual void playCollideSound() const {}
    virtual void playRemoveSound() const {}
    /// The one removal. An override adds the kind's last effect around this one.
    virtual void die();
    /// Runs when the destroy delay is over, and ends in disposal.
    virtual void playDeath();

private:
    Traits traits_;
    Cell anchor_;
    std::optional<GameObjectType> type_;
    GameContainer* field_ = nullptr;
    toolkit::ClipAnim* armature_ = nullptr;
    double destroyAnimationDelay_ = 0; ///< seconds
    std::string appearAnim_ = "open";
    std::string deathAnim_ = "death";
    bool scoreAvailable_ = true;
    bool removed_ = false;
};

} // namespace rollgrave::gameplay

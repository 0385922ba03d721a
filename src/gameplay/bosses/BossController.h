#pragma once

#include "engine/runtime/Promise.h"
#include "gameplay/bosses/BossArt.h"
#include "gameplay/level/LevelSnapshot.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"

namespace rollgrave::gameplay {

/// Leads a level's boss onto the field and lets it act after every turn. The types differ in how it travels and in
/// what it does on arriving.
class BossController {
public:
    /// Null unless the field's level has a boss of a known type.
    static std::unique_ptr<BossController> of(GameContainer& field);

    BossController(GameContainer& field, const model::Boss& row) : field_(field), row_(row), art_(row) {}
    virtual ~BossController() = default;

    /// Null before its entrance and after its death.
    const std::shared_ptr<GameObjectBoss>& getBoss() const { return boss_; }
    bool isWin() const { return !boss_ || boss_->getCount() <= 0; }
    void onRemoveBoss() { boss_ = nullptr; }

    /// The entrance and the first move; the field takes no touches meanwhile.
    void onGameStart();
    /// Brings the boss of a resumed level back.
    void resume(const LevelSnapshot::Boss& saved);
    /// Breaks off whatever the boss is doing and puts it back as it was, alive again if need be.
    void revert(const std::optional<LevelSnapshot::Boss>& saved);
    /// Settles when the boss has travelled and acted; at once without a boss.
    Promise move();
    void dispose() { scope_.end(); }

protected:
    GameContainer& field() const { return field_; }
    const model::Boss& row() const { return row_; }
    const BossArt& art() const { return art_; }
    Scope& scope() { return scope_; }
    /// Unlike the end of a tween of the boss, this comes even if the boss dies meanwhile.
    Promise after(double seconds);

    /// Walks to a random column along the top edge, unless overridden.
    virtual Promise travel();
    /// Settles when what it has done is in place.
    virtual Promise act() = 0;
    /// Whether it stands in a row of the grid, rather than on the top edge.
    virtual bool entersGrid() const { return false; }

    /// A new object from the spawn table that fits the boss's state; null when that is empty.
    GameObjectPtr drawMinion() const;
    /// Puts minions into random free cells of a row, near the boss's columns. They are not shown yet.
    GameObjects callMinions(int gridRow);
    void playSpellEffect(Point place) const;

private:
    void placeBoss(Point position, int lifes);
    void takeCellFromPosition();
    Promise enter();

    GameContainer& field_;
    const model::Boss& row_;
    BossArt art_;
    std::shared_ptr<GameObjectBoss> boss_;
    Scope scope_; ///< of the move under way
};

} // namespace rollgrave::gameplay

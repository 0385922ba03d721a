/*
 * Gives the three boss types their moves, which BossController::move runs as travel and then act.
 * The first two stay on the top edge, one filling the row beneath it, the other throwing bullets;
 * the third picks a landing place in the grid, absorbs what lies there and calls minions below.
 * What act returns decides how long the move lasts: the bullets are waited for, while the minions'
 * growth is not.
 */
#include "gameplay/bosses/BossTypes.h"

#include "engine/animation/tween/Timeline.h"
#include "engine/base/Numbers.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/ObjectsContainer.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {
namespace {

/// The visible rows, from the top, that bullets reach.
constexpr int BULLET_ROWS = 9;
constexpr double BULLET_SCALE = 0.5;
constexpr Point THROWING_HAND{100, -160}; // from the boss's position
constexpr double BULLET_BEND = 30;        // px
constexpr double WIND_UP_SECONDS = 0.5;
constexpr double BULLET_FLIGHT_SECONDS = 1.5;
constexpr double BULLET_FADE_SECONDS = 0.3;

constexpr double JUMP_SECONDS = 1;
constexpr double JUMP_HEIGHT = 100; // px
constexpr double MINION_GROWTH_SECONDS = 0.3;

} // namespace

Promise BossControllerTypeOne::act() {
    // The boss stands level with grid row deltaY, so this is the row right under it.
    callMinions(field().getGrid().deltaY() + 1);
    return Promise::resolved();
}

Promise BossControllerTypeTwo::act() {
    const FieldGrid& grid = field().getGrid();
    std::vector<Cell> targets = grid.cellsOfRows(grid.deltaY() + 1, grid.deltaY() + BULLET_ROWS);
    // Free cells and zombies stay as targets; a cell held by anything else is out.
    std::erase_if(targets, [&](Cell cell) { return grid.at(cell) && !grid.lockerAt(cell); });

    std::vector<Promise> landings;
    // Without a target the loop must not be entered, since the draw would then run from 0 to -1.
    for (int left = row().getRandomZombiesCount(); left > 0 && !targets.empty(); --left) {
        const int drawn = runtime().random().integer(0, static_cast<int>(targets.size()) - 1);
        landings.push_back(throwBullet(targets[static_cast<std::size_t>(drawn)]));
    }
    return Promise::all(landings);
}

Promise BossControllerTypeTwo::throwBullet(Cell target) {
    const Point from = getBoss()->position() + THROWING_HAND;
    const Point to = field().getGrid().centreOf(target);
    // The bullet is only a sight, which tidies up after itself even when the move is broken off.
    if (const auto bullet = toolkit::makeAnimNoCache(art().bullet(), BULLET_SCALE)) {
        field().getEffects().addChild(bullet)->setPosition(from);
        bullet->setVisible(false);
        Timeline& flight = timeline(bullet->scope()).wait(WIND_UP_SECONDS);
        flight.append(bullet, BULLET_FLIGHT_SECONDS)
            .through({{to.x + BULLET_BEND, (from.y + to.y) / 2}, to})
            .ease(Ease::Linear)
            .onStart([node = bullet.get()] { node->setVisible(true); });
        flight.append(bullet, BULLET_FADE_SECONDS).alpha(0);
        flight.onComplete([node = bullet.get()] { node->removeFromParent(true); });
    }
    // The landing is timed apart from the sprite, so it comes after 0.5 + 1.5 = 2 seconds even
    // when the art gives no bullet.
    return after(WIND_UP_SECONDS + BULLET_FLIGHT_SECONDS).then(scope().guard([this, target] {
        onBulletLanded(target);
    }));
}

void BossControllerTypeTwo::onBulletLanded(Cell target) {
    // The cell is looked up anew, as it may have changed during the flight. The parameter is a
    // percentage: a count of 15 at 50 gives 7.5, which is rounded up to 8.
    if (const LockerPtr zombie = field().getGrid().lockerAt(target)) {
        zombie->setCount(toHitPoints(roundHalfUp(static_cast<double>(zombie->getCount()) * row().getParam() / 100)));
        playSpellEffect(zombie->position());
    } else if (const GameObjectPtr minion = drawMinion(); field().addObject(minion, target)) {
        playSpellEffect(minion->position());
    }
}

Promise BossControllerTypeThree::travel() {
    const FieldGrid& grid = field().getGrid();
    const auto& boss = getBoss();
    const int column = runtime().random().integer(0, GAME_WIDTH - GameObjectBoss::SIZE);
    // Its bottom row as high as it stands whole under the hidden top row, on a level shorter than the screen too,
    // whose rows in view begin above its row 0: it never lands below the screen.
    const int highestRow = grid.deltaY() + GameObjectBoss::SIZE;
    // The max keeps the range from turning over on a short level. Were SIZE 2 and deltaY 4,
    // highestRow would be 6: a maxY of 15 with a parameter of 3 allows rows 6 to 12, a maxY of 8
    // only row 6.
    boss->setAnchor(
        {column, runtime().random().integer(highestRow, std::max(highestRow, grid.getMaxY() - row().getParam()))});

    // The bottom left corner of the anchor's cell, the point from which takeCellFromPosition works
    // out the cell again.
    const Point landing = grid.centreOf(boss->anchor()) + Point{-HALF_TILE, HALF_TILE};
    tween(scope(), boss, JUMP_SECONDS)
        .through({{(boss->x() + landing.x) / 2, landing.y - JUMP_HEIGHT}, landing})
        .onStart([this, boss] { field().getObjects().addChild(boss); })
        .onComplete([this, boss, landing] {
            // In front of the zombies it leaps over, back behind those beside it once it has landed.
            field().getObjects().keepBehind(boss);
            field().getEffects().play(art().jumpEffect(), BossArt::EFFECT_LABEL, landing);
        });
    return after(JUMP_SECONDS);
}

Promise BossControllerTypeThree::act() {
    swallow();
    for (const GameObjectPtr& minion : callMinions(getBoss()->anchor().y + 1)) {
        if (field().getGrid().isRowInView(minion->anchor().y)) {
            field().getObjects().show(minion);
            minion->setAlpha(0);
            minion->setScale(0);
            tween(minion, MINION_GROWTH_SECONDS).alpha(1).scale(1);
            playSpellEffect(minion->position());
        }
    }
    return Promise::resolved();
}

void BossControllerTypeThree::swallow() {
    constexpr int SIZE = GameObjectBoss::SIZE;
    GameObjectBoss& boss = *getBoss();
    // The anchor is the square's bottom left cell. Objects other than zombies are removed too but
    // add nothing: a boss of 40 landing on zombies of 12 and 5 ends at 57. The sum is made in
    // double, which leaves the conversion to toHitPoints.
    for (const Cell cell : cellsOf({boss.anchor().x, boss.anchor().y - SIZE + 1}, SIZE, SIZE)) {
        if (const GameObjectPtr object = field().getObject(cell)) {
            if (const GameObjectLocker* zombie = object->asLocker()) {
                boss.setCount(toHitPoints(static_cast<double>(boss.getCount()) + zombie->getCount()));
            }
            field().removeObject(*object);
        }
    }
    field().removeNeedToRemove();
}

} // namespace rollgrave::gameplay

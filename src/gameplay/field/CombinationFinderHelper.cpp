/*
 * Picks the objects that an effect hits: a row, a column, a 3 by 3 square or random zombies. Only
 * shown objects are taken from the grid's cells; the boss is not held there, so the row and column
 * searches ask the field for it and append it once, at the end. getLineObjects chooses between
 * those two by axis.
 */
#include "gameplay/field/CombinationFinderHelper.h"

#include "gameplay/field/GameContainer.h"
#include "gameplay/field/RandomDraws.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"

namespace rollgrave::gameplay::CombinationFinderHelper {
namespace {

LockerPtr shownLockerAt(const GameContainer& field, Cell cell) {
    const LockerPtr zombie = field.getGrid().lockerAt(cell);
    return zombie && zombie->isShown() ? zombie : nullptr;
}

GameObjects shownObjectsIn(const GameContainer& field, const std::vector<Cell>& cells) {
    GameObjects found;
    for (const Cell cell : cells) {
        if (GameObjectPtr object = field.getObject(cell); object && object->isShown()) {
            found.push_back(std::move(object));
        }
    }
    return found;
}

} // namespace

// Searches upwards from the lowest row, so the first shown zombie decides. Empty when there is
// none, which is not the same as row 0; the boss is not considered.
std::optional<int> getBottomY(const GameContainer& field) {
    for (int row = field.getGrid().getMaxY(); row >= 0; --row) {
        for (int column = 0; column < GAME_WIDTH; ++column) {
            if (shownLockerAt(field, {column, row})) {
                return row;
            }
        }
    }
    return std::nullopt;
}

// Zombies alone choose the row, but the result also holds other shown objects in it that can move
// down, and the boss if it covers the row.
GameObjects getBottomRow(const GameContainer& field) {
    const std::optional<int> row = getBottomY(field);
    return row ? getHorizontalObjects(field, *row) : GameObjects{};
}

// At an edge the square reaches past the field, from (0, 0) to (-1, -1) for instance, and lockerAt
// has to answer null there.
GameObjects getForBomb9Objects(const GameContainer& field, Cell centre) {
    GameObjects found;
    for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
        for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
            if (LockerPtr zombie = shownLockerAt(field, {x, y})) {
                found.push_back(std::move(zombie));
            }
        }
    }
    return found;
}

// An empty test lets each shown zombie through.
std::vector<LockerPtr> getRandomLockers(const GameContainer& field, int count,
                                        const std::function<bool(const GameObjectLocker&)>& test) {
    std::vector<LockerPtr> candidates;
    for (const Cell cell : field.getGrid().cellsOfRows(0, field.getGrid().getMaxY())) {
        if (LockerPtr zombie = shownLockerAt(field, cell); zombie && (!test || test(*zombie))) {
            candidates.push_back(std::move(zombie));
        }
    }
    return drawRandom(std::move(candidates), count);
}

GameObjects getVerticalObjects(const GameContainer& field, int column) {
    GameObjects found = shownObjectsIn(field, cellsOf({column, 0}, 1, field.getGrid().rows()));
    if (const auto boss = field.getBoss(); boss && boss->coversColumn(column)) {
        found.push_back(boss);
    }
    return found;
}

GameObjects getHorizontalObjects(const GameContainer& field, int row) {
    GameObjects found = shownObjectsIn(field, cellsOf({0, row}, GAME_WIDTH, 1));
    // Runs before the boss is added, which therefore stays in whatever its canMoveDown says.
    std::erase_if(found, [](const GameObjectPtr& object) { return !isOnLine(*object, Axis::Horizontal); });
    if (const auto boss = field.getBoss(); boss && boss->coversRow(row)) {
        found.push_back(boss);
    }
    return found;
}

bool isOnLine(const GameObjectBase& object, Axis axis) {
    return axis == Axis::Vertical || object.canMoveDown();
}

GameObjects getLineObjects(const GameContainer& field, Axis axis, Cell through) {
    return axis == Axis::Horizontal ? getHorizontalObjects(field, through.y) : getVerticalObjects(field, through.x);
}

} // namespace rollgrave::gameplay::CombinationFinderHelper

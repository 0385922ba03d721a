#pragma once

#include "gameplay/field/Axis.h"
#include "gameplay/objects/zombies/GameObjectLocker.h"

/// Finds the targets of effects. Only objects in view are found, and a large one is listed once for each of its cells
/// that the search covers.
namespace rollgrave::gameplay::CombinationFinderHelper {

/// The lowest row that holds a zombie.
std::optional<int> getBottomY(const GameContainer& field);
/// `getHorizontalObjects` of that row.
GameObjects getBottomRow(const GameContainer& field);

/// The zombies of the three by three cells around `centre`, row by row.
GameObjects getForBomb9Objects(const GameContainer& field, Cell centre);
/// Up to `count` random cells' zombies, out of those that pass the test.
std::vector<LockerPtr> getRandomLockers(const GameContainer& field, int count,
                                        const std::function<bool(const GameObjectLocker&)>& test = {});

/// Everything in the column, and then the boss if the column crosses it.
GameObjects getVerticalObjects(const GameContainer& field, int column);
/// What can move down in the row, and then the boss if the row crosses it.
GameObjects getHorizontalObjects(const GameContainer& field, int row);
/// Whether a line of that direction finds the object where the object stands in it: a column finds everything, a row
/// only what can move down at that moment.
bool isOnLine(const GameObjectBase& object, Axis axis);
/// One of the two, through a cell.
GameObjects getLineObjects(const GameContainer& field, Axis axis, Cell through);

} // namespace rollgrave::gameplay::CombinationFinderHelper

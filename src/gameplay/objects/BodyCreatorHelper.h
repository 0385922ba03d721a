#pragma once

#include "engine/physics/CollisionShape.h"

/// The outlines of the field's objects. Unless stated, the origin is the centre of the object's anchor cell.
namespace rollgrave::gameplay::BodyCreatorHelper {

using Shapes = std::vector<CollisionShape>;

Shapes getCircle(double radius);
/// Reaches right and down from the anchor cell; the size is in cells.
Shapes getRect(int width = 1, int height = 1);
/// The half of a cell that is: 1 lower left, 2 lower right, 3 upper left, 4 upper right.
Shapes getTriangle(int type);
Shapes getHexagon();
Shapes getRhomb();
/// One bar for two blades, a cross for four, around the centre of a block of `size` by `size` cells.
Shapes getTurnstile(int blades, int size);
/// A square whose bottom-left corner is the origin.
Shapes getBoss(int size);

} // namespace rollgrave::gameplay::BodyCreatorHelper

#pragma once

#include "engine/display/DisplayObject.h"

/// The steps that put a built element where its description says.
namespace rollgrave::toolkit::SpriteCreator {

/// Nothing for a description without a matrix.
std::optional<Matrix> matrixOf(const Value& data);
/// The name and the alpha.
void applyDefault(DisplayObject& node, const Value& data);
void applyMatrix(DisplayObject& node, const Value& data);

} // namespace rollgrave::toolkit::SpriteCreator

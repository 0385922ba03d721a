/*
 * Reads a description's matrix, name and alpha and puts them on a node. A text field is settled
 * further once its matrix is set, because that step starts from the resulting position and scale.
 * A description without a matrix leaves the transformation alone, but a text field is settled even
 * then.
 */
#include "toolkit/symbols/Placement.h"

#include "engine/base/Numbers.h"
#include "toolkit/symbols/SpriteCreator.h"

namespace rollgrave::toolkit::SpriteCreator {
namespace {

/// Added on each side of a text's box for the margin of the distance field, in the parent's units.
constexpr double TEXT_MARGIN = 2;

void settleText(TextField& field) {
    if (!settings().IS_DTF) {
        field.setPosition(roundHalfUp(field.x()), roundHalfUp(field.y()));
        return;
    }
    // The margin is in the parent's units, so it is divided by the scale: a side of 100 at scale 2
    // becomes 102, which the parent sees as 204. A scale of 0 leaves the side as it is.
    const auto grown = [](double side, double scale) { return scale == 0 ? side : side + 2 * TEXT_MARGIN / scale; };
    const Rect box = field.localBounds();
    field.setPosition(field.position() - Point{TEXT_MARGIN, TEXT_MARGIN});
    field.setBoxSize(grown(box.width, field.scaleX()), grown(box.height, field.scaleY()));
}

} // namespace

std::optional<Matrix> matrixOf(const Value& data) {
    const Value& matrix = data["matrix"];
    if (matrix.isNone()) {
        return std::nullopt;
    }
    const auto at = [&matrix](Key key) { return matrix[key].toNumber(); };
    return Matrix{at("a"), at("b"), at("c"), at("d"), at("tx"), at("ty")};
}

void applyDefault(DisplayObject& node, const Value& data) {
    if (data["name"].truthy()) {
        node.setName(data["name"].toText());
    }
    // Tests for absence and not for truth, so that an alpha of 0 is applied.
    if (!data["alpha"].isNone()) {
        node.setAlpha(data["alpha"].toNumber());
    }
}

void applyMatrix(DisplayObject& node, const Value& data) {
    if (const auto matrix = matrixOf(data)) {
        node.setTransformationMatrix(*matrix);
    }
    if (auto* field = dynamic_cast<TextField*>(&node)) {
        settleText(*field);
    }
}

} // namespace rollgrave::toolkit::SpriteCreator

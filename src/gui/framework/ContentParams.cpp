/*
 * Applies a partly given state of a window's content, either at once or as the goals of a tween,
 * which it hands back for chaining.
 */
#include "gui/framework/ContentParams.h"

#include "engine/display/DisplayObject.h"

namespace rollgrave::gui {

void ContentParams::applyTo(DisplayObject& content) const {
    content.setPosition(position.value_or(content.position()));
    content.setRotation(rotation.value_or(content.rotation()));
    content.setAlpha(alpha.value_or(content.alpha()));
    // Nothing is written without a given scale, so whatever scaling the content has stays.
    if (scale) {
        content.setScale(*scale);
    }
}

Tween& ContentParams::applyTo(Tween& tween) const {
    if (position) {
        tween.position(*position);
    }
    if (rotation) {
        tween.rotation(*rotation);
    }
    if (scale) {
        tween.scale(*scale);
    }
    if (alpha) {
        tween.alpha(*alpha);
    }
    return tween;
}

} // namespace rollgrave::gui

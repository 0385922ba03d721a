#pragma once

#include "engine/display/DisplayObject.h"

namespace rollgrave::gui {

/// The last part of a window's content that is drawn before anything in it that may move: its panel, frames and still
/// art, and the texts among them. Once it ends the backdrop, those are kept in one picture with the back and the
/// screen under it, and only the rest is drawn every frame. Null when the content starts with something that moves.
DisplayObject* lastStillPart(DisplayObject& content);

} // namespace rollgrave::gui

#pragma once

#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "toolkit/NodeRef.h"
#include "toolkit/clips/Clip.h"

/// Effects that change what part of a node shows.
namespace rollgrave::toolkit::SpriteUtils {

/// Fades a text together with its outline, glow or shadow.
void updateDFTextAlpha(NodeRef<TextField> text, double alpha);

/// The margins are in the units that the image's parent sees, and count from the whole texture.
void cropImage(NodeRef<Image> image, double left, double right, double top, double bottom);

/// An invisible 2 x 2 clip that takes no touches, for giving a container a size.
ClipPtr getAlphaBack();

/// Replaces a node, which must have a parent, by a picture of it that the player can rub out.
std::shared_ptr<Image> makeErasable(DisplayObject& node, double eraseSize,
                                    std::function<void(TouchEvent&, Canvas& brush)> eraseCallback = {},
                                    std::function<bool(TouchEvent&)> canErase = {});

/// Masks `glow` to the rectangle of `back`, rounded by `radius` and inset by `delta`.
void applyMaskManual(const DisplayObject& back, DisplayObject& glow, double radius = 25, double delta = 1);

} // namespace rollgrave::toolkit::SpriteUtils

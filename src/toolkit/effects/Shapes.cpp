/*
 * Changes what a node shows by cropping it, rubbing it out or masking it. `makeErasable` is the
 * only one that goes on working after it returns: it swaps the node for a picture drawn on a
 * render texture, and a touch listener then erases from that texture. The others do their work at
 * once, and `applyMaskManual` leaves a new mask beside the glow.
 */
#include "toolkit/effects/Shapes.h"

#include "engine/base/Numbers.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/texture/RenderTexture.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::toolkit::SpriteUtils {

namespace {

// Made once for the run and shared by the images of all alpha backs.
struct AlphaBack {
    TexturePtr texture = Texture::fromColor(2, 2, BLACK);
};

// The circle rounds the end of the stroke, and alone makes the dot for a touch that has not moved.
void drawStroke(Canvas& brush, Point from, Point to, double size) {
    brush.clear();
    brush.drawCircle(to.x, to.y, size / 2);
    if (from != to) {
        brush.drawLine(from, to, size);
    }
}

} // namespace

void updateDFTextAlpha(NodeRef<TextField> text, double alpha) {
    if (text) {
        text->setAlpha(alpha);
        text->editStyle().outerAlpha = alpha;
    }
}

void cropImage(NodeRef<Image> image, double left, double right, double top, double bottom) {
    // An empty box would make the scaling below divide by zero.
    if (!image || image->bounds().isEmpty()) {
        return;
    }
    const Rect shown = image->bounds();
    const Rect kept = Rect::fromEdges(left, top, shown.width - right, shown.height - bottom);
    const Texture& texture = *image->texture();
    // The margins are in shown units and the crop in those of the texture. For a texture 200 wide
    // shown at 100, margins of 10 and 20 keep 10 to 80, which is 20 to 160 in the texture; the new
    // width of 70 keeps the same scale.
    image->setCrop(Matrix::scaling(texture.width() / shown.width, texture.height() / shown.height).apply(kept));
    image->setWidth(kept.width);
    image->setHeight(kept.height);
}

ClipPtr getAlphaBack() {
    const auto back = create<Clip>();
    back->addChild(create<Image>(runState<AlphaBack>().texture));
    back->setAlpha(0);
    back->setTouchable(false);
    return back;
}

std::shared_ptr<Image> makeErasable(DisplayObject& node, double eraseSize,
                                    std::function<void(TouchEvent&, Canvas& brush)> eraseCallback,
                                    std::function<bool(TouchEvent&)> canErase) {
    const Rect bounds = node.bounds();
    // Rounded up so that a part of a pixel at the edge is not cut off: 100.2 becomes 101.
    const auto sheet =
        std::make_shared<RenderTexture>(wrapToInt(std::ceil(bounds.width)), wrapToInt(std::ceil(bounds.height)));
    // Shifts the node so that the corner of its bounds falls on the texture's origin; the image is
    // then placed at that corner, and the picture lands where the node was.
    sheet->draw(node, node.transformationMatrix().then(Matrix::translation(-bounds.x, -bounds.y)));

    const auto image = create<Image>(sheet->texture());
    image->setName(node.name());
    image->setPosition(bounds.x, bounds.y);
    // The image takes the node's place among its siblings, so this must come before the node is
    // removed and loses its parent.
    node.parent()->addChildAt(image, node.parent()->getChildIndex(node));
    node.removeFromParent(true);

    const auto brush = create<Canvas>();
    brush->setBlendMode(BlendMode::Erase);
    // The listener shares ownership of the sheet and the brush, which would otherwise end with
    // this function. The brush is on no display list; it is only drawn into the sheet.
    image->listenToTouches([=, &picture = *image](TouchEvent& event) {
        const Touch* touch = event.getTouch(picture);
        if (!touch || touch->phase == TouchPhase::Hover) {
            return;
        }
        const Point at = touch->getLocation(picture);
        drawStroke(*brush, touch->phase == TouchPhase::Began ? at : touch->getPreviousLocation(picture), at, eraseSize);
        // A refusal leaves the sheet untouched, although the brush already holds the stroke.
        if (!canErase || canErase(event)) {
            sheet->draw(*brush);
            // Only the texture's content has changed, so the image has to be told to draw again.
            picture.setRequiresRedraw();
            if (eraseCallback) {
                eraseCallback(event, *brush);
            }
        }
    });
    return image;
}

// Builds a rounded rectangle from four corner circles, a middle band and two bands above and below
// it. For a `back` of 200 x 100 at the origin with radius 25 and delta 1, the centres lie at 26
// and 174 across and at 26 and 74 down, so the shape spans 1 to 199 and 1 to 99. `glow` must have
// a parent, which receives the mask.
void applyMaskManual(const DisplayObject& back, DisplayObject& glow, double radius, double delta) {
    const double inset = radius + delta;
    const Rect centres =
        Rect::fromEdges(roundHalfUp(back.x() + inset), roundHalfUp(back.y() + inset),
                        roundHalfUp(back.x() + back.width() - inset), roundHalfUp(back.y() + back.height() - inset));
    const auto mask = create<Canvas>();
    mask->beginFill(0xFF0000);
    for (const double x : {centres.x, centres.right()}) {
        for (const double y : {centres.y, centres.bottom()}) {
            mask->drawCircle(x, y, radius);
        }
    }
    const double bandHeight = roundHalfUp(radius + back.y() + delta);
    mask->drawRectangle(roundHalfUp(back.x() + delta), centres.y, roundHalfUp(back.width() - 2 * delta),
                        centres.height);
    mask->drawRectangle(centres.x, centres.y - radius, centres.width, bandHeight);
    mask->drawRectangle(centres.x, roundHalfUp(centres.bottom() - back.y() - delta), centres.width, bandHeight);
    glow.setMask(glow.parent()->addChild(mask));
}

} // namespace rollgrave::toolkit::SpriteUtils

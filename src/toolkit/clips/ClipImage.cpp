/*
 * Turns raw touches into clicks and decides which points of the image can take them. `hitTest`
 * asks the rectangle first and the hit mask after it, and the touch listener pairs a press with
 * its release. The mask is fetched on first need and kept.
 */
#include "toolkit/clips/ClipImage.h"

#include "core/resources/Resources.h"

namespace rollgrave::toolkit {

void ClipImage::setOnClickCallback(NodeCallback<ClipImage> callback) {
    touchListener_.cancel();
    if (!callback || isDisposed()) {
        return;
    }
    touchListener_ = listenToTouches([this, callback = std::move(callback)](TouchEvent& event) {
        const Touch* touch = event.getTouch(*this);
        if (touch && touch->phase == TouchPhase::Moved) {
            return;
        }
        // Moves return above and leave the flag alone, so Began, Moved, Ended still clicks; a
        // missing touch or any phase but Began clears it.
        const bool wasPressed = std::exchange(pressed_, touch && touch->phase == TouchPhase::Began);
        if (wasPressed && touch && touch->phase == TouchPhase::Ended) {
            callback(*this, touch);
        }
    });
}

DisplayObject* ClipImage::hitTest(Point local) {
    if (alpha() == 0 || !Image::hitTest(local)) {
        return nullptr;
    }
    const bool wholeRectangle = !pixelMaskAvailable_ || scale9Grid() || tileGrid();
    return wholeRectangle || isOpaqueAt(local) ? this : nullptr;
}

bool ClipImage::isOpaqueAt(Point local) {
    // The flag is set even when nothing is found, so the lookup runs once; without a mask the
    // whole rectangle counts as opaque.
    if (!std::exchange(pixelHitMaskChecked_, true) && core::Resources::getInstance()) {
        pixelHitMask_ = core::Resources::getInstance()->getAssetManager().getMaskByTexture(*texture());
    }
    if (!pixelHitMask_) {
        return true;
    }
    const Point pixel = texture()->pixelAt(local);
    return pixelHitMask_->region.contains(pixel) && pixelHitMask_->mask->isAlpha(pixel.x, pixel.y);
}

} // namespace rollgrave::toolkit

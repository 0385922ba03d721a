/*
 * Gives display nodes their placement, masking, touch listening and event bubbling. Changes to
 * placement and look end in `setRequiresRedraw`, which sets the stage flag that
 * `Display::needsRedraw` reads. Links to the parent, the stage and the masked node are raw
 * pointers, so they must be kept in step with ownership. Dispatch and disposal hold shared
 * pointers while they run, because a callback may drop the last owner.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {

namespace {

int liveNodeCount = 0;

} // namespace

int DisplayObject::liveCount() {
    return liveNodeCount;
}

DisplayObject::DisplayObject() {
    ++liveNodeCount;
}

DisplayObject::~DisplayObject() {
    --liveNodeCount;
    // The mask is shared and may outlive this node, so its raw pointer back must be cleared.
    if (mask_) {
        mask_->maskedNode_ = nullptr;
    }
}

void DisplayObject::dispose() {
    // Keeps the node alive to the end of this call, even if ending the scope or dropping listeners
    // releases its last other owner.
    const auto self = weak_from_this().lock();
    scope_.end();
    removeAllEventListeners();
    removeFilter();
    // The copy keeps the mask alive after `setMask(nullptr)` lets go of it. A mask with a parent
    // is left for that parent to dispose.
    if (const auto mask = mask_) {
        setMask(nullptr);
        if (!mask->parent_) {
            mask->dispose();
        }
    }
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(*this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::change(double Pose::*property, double value) {
    if (transform_.set(property, value)) {
        setRequiresRedraw();
    }
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::alignPivot(HorizontalAlign horizontal, VerticalAlign vertical) {
    const Rect area = localBounds();
    setPivot(area.x + area.width * shareBefore(horizontal), area.y + area.height * shareBefore(vertical));
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
    if (matrix != transform_.matrix()) {
        setRequiresRedraw();
    }
    transform_.setMatrix(matrix);
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* space) const {
    Matrix matrix;
    for (const DisplayObject* node = this; node; node = node->parent_) {
        if (node == space) {
            return matrix;
        }
        matrix = matrix.then(node->transformationMatrix());
    }
    // `space` was not among the ancestors, so the path goes up to the top and back down through
    // the inverse of the way from `space`.
    return space ? matrix.then(space->getTransformationMatrix(nullptr).inverted()) : matrix;
}

void DisplayObject::setWidth(double width) {
    stretch(&Pose::scaleX, &Rect::width, width);
}

void DisplayObject::setHeight(double height) {
    stretch(&Pose::scaleY, &Rect::height, height);
}

void DisplayObject::stretch(double Pose::*axis, double Rect::*side, double length) {
    // Measures the bounds with this axis at scale 1, so the current scale, even 0, does not affect
    // the result. A natural width of 50 set to 100 gives scale 2, or -2 if the node was flipped. A
    // node without extent keeps its scale.
    Transform unscaled = transform_;
    unscaled.set(axis, 1);
    if (const double natural = unscaled.matrix().apply(localBounds()).*side; natural > 0) {
        change(axis, std::copysign(length / natural, pose().*axis));
    }
}

void DisplayObject::setAlpha(double alpha) {
    // NaN fails the comparison and becomes 0, just as negative values do.
    changeLook(alpha_, alpha > 0 ? std::min(alpha, 1.0) : 0);
}

bool DisplayObject::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void DisplayObject::setFilter(const Filter& filter) {
    if (!filter_ || *filter_ != filter) {
        filter_ = std::make_unique<Filter>(filter);
        setRequiresRedraw();
    }
}

void DisplayObject::removeFilter() {
    if (std::exchange(filter_, nullptr)) {
        setRequiresRedraw();
    }
}

void DisplayObject::setMask(DisplayObjectPtr mask, bool inverted) {
    // A mask serves one node at a time, so it is first taken from its present one. That may be
    // this very node; the by-value parameter keeps the mask alive meanwhile.
    if (mask && mask->maskedNode_) {
        mask->maskedNode_->setMask(nullptr);
    }
    if (mask_) {
        mask_->maskedNode_ = nullptr;
    }
    mask_ = std::move(mask);
    maskInverted_ = inverted;
    if (mask_) {
        mask_->maskedNode_ = this;
    }
    setRequiresRedraw();
}

Matrix DisplayObject::maskMatrix() const {
    // Without a parent, the mask's own matrix already leads into this node's coordinates.
    return mask_->parent_ ? mask_->getTransformationMatrix(this) : mask_->transformationMatrix();
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return visible_ && touchable_ && localBounds().contains(local) ? this : nullptr;
}

bool DisplayObject::hitTestMask(Point local) const {
    // Tests the mask's bounding box, not its pixels. The comparison with `maskInverted_` swaps
    // inside and outside.
    return !mask_ || mask_->localBounds().contains(maskMatrix().inverted().apply(local)) != maskInverted_;
}

Handle DisplayObject::listenToTouches(std::function<void(TouchEvent&)> listener) {
    return scope_.listen(*this, TouchEvent::TOUCH,
                         [listener = std::move(listener)](Event& event) { listener(TouchEvent::from(event)); });
}

Handle DisplayObject::everyFrame(std::function<void(double)> step) {
    // The listener sits on the display but belongs to this node's scope, which is what makes
    // capturing `this` possible. `step` gets the fixed tick length, not measured time.
    return scope_.listen(Display::current(), Stage::ENTER_FRAME, [this, step = std::move(step)] {
        if (stage_ && stage_->isRunning()) {
            runtime().loop().runProtected([&] { step(Runtime::TICK_SECONDS); });
        }
    });
}

void DisplayObject::dispatchEvent(Event& event) {
    const auto self = weak_from_this().lock();
    // The parent is taken before the listeners run, so the event still bubbles to it when one of
    // them removes this node.
    const auto above = event.bubbles() && parent_ ? parent_->weak_from_this().lock() : nullptr;
    invokeListeners(event);
    if (above && !event.isPropagationStopped()) {
        above->dispatchEvent(event);
    }
}

void DisplayObject::setRequiresRedraw() const {
    if (stage_) {
        // A node on a stage marks it directly. Off stage, a mask passes the request to the node it
        // masks, since its own parent chain may not lead there.
        stage_->changed_ = true;
    } else if (maskedNode_) {
        maskedNode_->setRequiresRedraw();
    } else if (parent_) {
        parent_->setRequiresRedraw(); // it may be part of a mask
    }
}

void DisplayObject::setStage(Stage* stage) {
    stage_ = stage;
    // Forgets the last announcement, so that the node can be announced afresh on its next stage.
    announcedOnStage_ = false;
}

void DisplayObject::announce(bool onStage) {
    // The flag changes before listeners run, so a nested call with the same value does not send
    // the event twice.
    if (stage_ && std::exchange(announcedOnStage_, onStage) != onStage) {
        const std::string_view type = onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE;
        if (hasEventListener(type)) {
            dispatchEventWith(type);
        }
    }
}

} // namespace rollgrave::inline engine

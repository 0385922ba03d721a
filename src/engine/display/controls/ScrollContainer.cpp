/*
 * Scrolls content vertically behind a masking view. Touches, the wheel and scrollToPosition choose
 * the state in motion_, and step advances it on each frame. A press becomes a drag, which coasts
 * when let go; a glide runs for a set time. All movement ends in moveTo, which places the content
 * and sends SCROLL.
 */
#include "engine/display/controls/ScrollContainer.h"

#include "engine/display/Display.h"

namespace rollgrave::inline engine {
namespace {

constexpr double DRAG_THRESHOLD = 20;    // units that a tap may slip
constexpr double ELASTIC_SHARE = 0.33;   // of the pull beyond an end that the content follows
constexpr double VELOCITY_WEIGHT = 0.4;  // of the latest frame in the finger's speed
constexpr double COAST_FRICTION = 2.5;   // per second
constexpr double EDGE_FRICTION = 30;     // per second, beyond an end
constexpr double SPRING_RATE = 12;       // per second
constexpr double RESTING_SPEED = 40;     // units per second
constexpr double RESTING_DISTANCE = 0.5; // units
constexpr double WHEEL_SHARE = 0.12;     // of the view's height, per notch
constexpr double WHEEL_SECONDS = 0.25;

} // namespace

ScrollContainer::ScrollContainer(double viewWidth, double viewHeight)
    : view_(create<Quad>(viewWidth, viewHeight)), content_(create<Sprite>()) {}

void ScrollContainer::init() {
    const auto viewport = addChild(create<Sprite>());
    viewport->setMask(view_);
    viewport->addChild(content_);
    listenToTouches([this](TouchEvent& event) { followTouch(event); });
    scope().listen(*this, Display::MOUSE_WHEEL, [this](Event& event) { turnWheel(event); });
    // A node removed in the middle of a touch would otherwise stay pressed or dragging.
    scope().listen(*this, REMOVED_FROM_STAGE, [this] { letGo(); });
    everyFrame([this](double seconds) { step(seconds); });
}

void ScrollContainer::setViewSize(double width, double height) {
    view_->setSize(width, height);
    refit();
}

// Resizes the view rather than scaling the node, so the content keeps its scale.
void ScrollContainer::setWidth(double width) {
    setViewSize(unscaledWidth(width), localBounds().height);
}

void ScrollContainer::setHeight(double height) {
    setViewSize(localBounds().width, unscaledHeight(height));
}

void ScrollContainer::setPadding(double top, double bottom) {
    paddingTop_ = top;
    paddingBottom_ = bottom;
    refit();
}

void ScrollContainer::setContentHeight(std::optional<double> height) {
    contentHeight_ = height;
    refit();
}

double ScrollContainer::maxVerticalScrollPosition() const {
    const double height = contentHeight_ ? *contentHeight_ : content_->localBounds().bottom();
    // Content of 500 with paddings of 10 and 10 in a view of 300 scrolls up to 220. Content that
    // fits gives 0, not a negative limit.
    return std::max(0.0, paddingTop_ + height + paddingBottom_ - localBounds().height);
}

void ScrollContainer::scrollToPosition(double position, double seconds) {
    limit_ = maxVerticalScrollPosition();
    startPosition_ = position_;
    glideTarget_ = nearestValid(position);
    glideSeconds_ = seconds;
    glideElapsed_ = 0;
    // Without time or distance to cover it jumps. This also keeps glide from dividing by a
    // duration of 0.
    motion_ = seconds > 0 && glideTarget_ != position_ ? Motion::Gliding : Motion::Resting;
    if (motion_ == Motion::Resting) {
        moveTo(glideTarget_);
    }
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    DisplayObject* inside = Sprite::hitTest(local);
    // While scrolling is enabled, empty places in the view hit the container itself, so a drag can
    // start between the children.
    return inside || !scrollEnabled_ ? inside : DisplayObject::hitTest(local);
}

void ScrollContainer::followTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(*this);
    if (!touch || touch->phase == TouchPhase::Ended) {
        letGo();
    } else if (touch->phase == TouchPhase::Began && scrollEnabled_) {
        // A touch on content that is already scrolling catches it at once, without the threshold
        // of a fresh press.
        motion_ = isScrolling() ? Motion::Dragging : Motion::Pressed;
        limit_ = maxVerticalScrollPosition();
        lastFramePosition_ = position_;
        // Undoes the elastic share that dragTo applies, so content caught beyond an end does not
        // jump. At -33 with the end at 0 this gives -100, and 0.33 of that is -33 again.
        startPosition_ = std::lerp(nearestValid(position_), position_, 1 / ELASTIC_SHARE);
        startFingerY_ = touch->getLocation(*this).y;
        velocity_ = 0;
    } else if (touch->phase == TouchPhase::Moved) {
        dragTo(touch->getLocation(*this).y);
    }
}

void ScrollContainer::dragTo(double fingerY) {
    if (motion_ == Motion::Pressed && limit_ > 0 && std::abs(fingerY - startFingerY_) > DRAG_THRESHOLD) {
        motion_ = Motion::Dragging;
        // Takes the threshold out of the pull, so the content starts smoothly: a finger that went
        // from 100 to 125 now counts from 120 and moves it by 5, not 25.
        startFingerY_ += std::copysign(DRAG_THRESHOLD, fingerY - startFingerY_);
    }
    if (motion_ == Motion::Dragging) {
        // A finger moving up lowers fingerY and so raises the position.
        const double wanted = startPosition_ + startFingerY_ - fingerY;
        // With elastic edges the content follows a third of the pull beyond an end; a share of 0
        // holds it at the end.
        moveTo(std::lerp(nearestValid(wanted), wanted, elasticEdges_ ? ELASTIC_SHARE : 0));
    }
}

// Coasting and gliding are left alone, since this is also called for events without a touch on the
// container.
void ScrollContainer::letGo() {
    if (motion_ == Motion::Dragging) {
        motion_ = Motion::Coasting;
    } else if (motion_ == Motion::Pressed) {
        motion_ = Motion::Resting;
    }
}

void ScrollContainer::turnWheel(Event& event) {
    if (scrollEnabled_ && motion_ != Motion::Dragging) {
        // Counting from the target lets quick notches add up. In a view of 300 a notch of -1 adds
        // 36, and a second one during the glide aims at 72 instead of starting over from the place
        // reached.
        const double from = motion_ == Motion::Gliding ? glideTarget_ : position_;
        scrollToPosition(from - event.data().toNumber() * WHEEL_SHARE * localBounds().height, WHEEL_SECONDS);
        event.stopPropagation();
    }
}

void ScrollContainer::step(double seconds) {
    if (!std::exchange(created_, true)) {
        dispatchEventWith(CREATION_COMPLETE);
    }
    if (motion_ == Motion::Dragging) {
        const double moved = position_ - std::exchange(lastFramePosition_, position_);
        // Blends the speed over frames, so one uneven frame does not decide the throw. While the
        // finger rests, the speed fades by 0.4 per frame, and a late release hardly coasts.
        velocity_ = std::lerp(velocity_, moved / seconds, VELOCITY_WEIGHT);
    } else if (motion_ == Motion::Coasting) {
        coast(seconds);
    } else if (motion_ == Motion::Gliding) {
        glide(seconds);
    }
}

void ScrollContainer::coast(double seconds) {
    const double reached = position_ + velocity_ * seconds;
    const double valid = nearestValid(reached);
    // The exponentials make the decay depend on time, not on the number of frames. In a frame of
    // 1/60 second about 82 percent of the overshoot remains.
    const double beyond = elasticEdges_ ? (reached - valid) * std::exp(-SPRING_RATE * seconds) : 0;
    velocity_ *= std::exp(-(reached == valid ? COAST_FRICTION : EDGE_FRICTION) * seconds);
    // Both have to be small: slow content that is still far beyond an end must go on springing
    // back.
    const bool settled = std::abs(velocity_) < RESTING_SPEED && std::abs(beyond) < RESTING_DISTANCE;
    // Set before moveTo, whose SCROLL event may make a listener start another movement that must
    // not be overwritten.
    motion_ = settled ? Motion::Resting : Motion::Coasting;
    moveTo(settled ? valid : valid + beyond);
}

void ScrollContainer::glide(double seconds) {
    glideElapsed_ += seconds;
    const double left = std::max(0.0, 1 - glideElapsed_ / glideSeconds_);
    motion_ = left > 0 ? Motion::Gliding : Motion::Resting;
    // The cube slows the glide towards its end: at half the time 0.125 of the way is left. The
    // target is fitted again on each frame, as the content may shrink meanwhile.
    moveTo(std::lerp(nearestValid(glideTarget_), startPosition_, left * left * left));
}

// Call it after any change to the view, padding or content height. It leaves motion_ as it is, so
// a drag or glide goes on within the new limit.
void ScrollContainer::refit() {
    limit_ = maxVerticalScrollPosition();
    moveTo(nearestValid(position_));
}

void ScrollContainer::moveTo(double position) {
    // Placed even when the position stays the same, because the top padding may have changed. Only
    // a new position sends SCROLL.
    content_->setY(paddingTop_ - position);
    if (std::exchange(position_, position) != position) {
        dispatchEventWith(SCROLL);
    }
}

} // namespace rollgrave::inline engine

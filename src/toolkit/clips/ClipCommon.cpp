/*
 * Drives the touch states from raw touches, from STATE_UP through STATE_OVER to STATE_DOWN and
 * back, with a callback at each change. onTouch picks the handler by phase, and onDown,
 * onLongClick and onUp check state_ themselves, so an event that does not fit is dropped. The
 * listener is kept only while button mode or a callback needs it.
 */
#include "toolkit/clips/ClipCommon.h"

#include "core/log/Log.h"
#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::toolkit {

ClipCommon::Settings& ClipCommon::settings() {
    return runState<Settings>();
}

void ClipCommon::setButtonMode(bool buttonMode) {
    buttonMode_ = buttonMode;
    updateListeners();
}

void ClipCommon::setCallback(TouchCallback& slot, TouchCallback callback) {
    if (!isDisposed()) {
        slot = std::move(callback);
        updateListeners();
    }
}

void ClipCommon::updateListeners() {
    const auto& [click, down, over, out, longClick] = callbacks_;
    if (!(buttonMode_ || click || down || over || out || longClick)) {
        touchListener_.cancel();
    } else if (!touchListener_.isLive() && !isDisposed()) {
        touchListener_ = listenToTouches([this](TouchEvent& event) { onTouch(event.getTouch(*this)); });
    }
}

void ClipCommon::setHitRect(int dLeft, int dRight, int dTop, int dBottom) {
    const Rect own = localBounds();
    hitRectangle_ = Rect::fromEdges(own.x - dLeft, own.y - dTop, own.right() + dRight, own.bottom() + dBottom);
}

DisplayObject* ClipCommon::hitTest(Point local) {
    if (!hitRectangle_) {
        return Sprite::hitTest(local);
    }
    // With the union the rectangle can only widen the area; to narrow it, the union has to be
    // turned off.
    const Rect area = needHitRectangleUnion_ ? hitRectangle_->united(localBounds()) : *hitRectangle_;
    return visible() && touchable() && area.contains(local) ? this : nullptr;
}

bool ClipCommon::isVisibleOnStage() const {
    return stage() && getBounds(nullptr).intersects(stage()->area());
}

void ClipCommon::dispose() {
    Sprite::dispose();
    resetTouch();
}

void ClipCommon::resetTouch() {
    removeLongClickTween();
    if (state_ != State::STATE_UP) {
        // Comes before the callbacks are cleared, or the owner would not hear the out that belongs
        // to its over.
        onOut(nullptr);
    }
    callbacks_ = {};
    hitRectangle_.reset();
    needHitRectangleUnion_ = true;
    setButtonMode(false);
}

void ClipCommon::onTouch(const Touch* touch) {
    // A Moved touch leaves the timer running, so a wandering finger still gives a long click.
    if (!touch || touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
        removeLongClickTween();
    }
    if (!touch) {
        if (state_ != State::STATE_UP) {
            onOut(nullptr);
        }
    } else if (touch->phase == TouchPhase::Ended) {
        onUp(touch);
    } else if (touch->phase != TouchPhase::Moved) {
        // Over comes first because onDown accepts only STATE_OVER: a finger that never hovered
        // passes through both in one event.
        if (state_ == State::STATE_UP) {
            onOver(touch);
        }
        if (touch->phase == TouchPhase::Began) {
            onDown(touch);
        }
    }
}

void ClipCommon::enterState(State state) {
    state_ = state;
    Display::current().setCursor(buttonMode_ && state == State::STATE_OVER ? Cursor::Button : Cursor::Auto);
}

void ClipCommon::onOver(const Touch* touch) {
    enterState(State::STATE_OVER);
    callbacks_.over(*this, touch);
}

void ClipCommon::onDown(const Touch* touch) {
    if (state_ != State::STATE_OVER) {
        return;
    }
    // Set directly, since enterState would take the button cursor away during the press.
    state_ = State::STATE_DOWN;
    if (callbacks_.longClick) {
        longClick_ = scope().delayedCall(settings().LONG_CLICK_DELAY, [this, press = *touch] { onLongClick(&press); });
    }
    callbacks_.down(*this, touch);
}

void ClipCommon::onLongClick(const Touch* touch) {
    if (state_ == State::STATE_DOWN) {
        core::logD("setOnLongClickCallback");
        // The state stays STATE_DOWN, so the release still gives a click.
        callbacks_.longClick(*this, touch);
    }
}

void ClipCommon::onUp(const Touch* touch) {
    if (state_ == State::STATE_DOWN) {
        // Out goes first, so that state_ is already STATE_UP if the click callback disposes the
        // clip, and no second out follows.
        onOut(touch);
        callbacks_.click(*this, touch);
    }
}

void ClipCommon::onOut(const Touch* touch) {
    enterState(State::STATE_UP);
    callbacks_.out(*this, touch);
}

} // namespace rollgrave::toolkit

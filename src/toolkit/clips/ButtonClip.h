#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::toolkit {

/// A clip that is in button mode from the start.
class ButtonClip : public Clip {
protected:
    void init() override { setButtonMode(true); }
};

/// The button of built symbols: it squashes when released, clicks, and can be locked.
class ButtonClipOver : public ButtonClip {
public:
    /// Nearly grey.
    static ColorMatrixFilter LOCK_FILTER() { return ColorMatrixFilter().adjustSaturation(-0.9); }
    static ColorMatrixFilter HOVER_FILTER() { return ColorMatrixFilter().adjustBrightness(0.1); }

    /// Makes any node wobble for 0.3 s and end at the scale it had; ignored while it wobbles.
    static void onSomeTouch(DisplayObject& node);
    void setNeedTouchAnimation(bool need) { needTouchAnimation_ = need; }

    /// Greys the button with `isFilter`, else hides it.
    void lock(bool isFilter = false, bool lockTouch = true);
    /// Visible, touchable and without any filter.
    void unlock();
    /// Unlike `lock`, these two grey the button by default.
    void setLock(bool locked, bool isFilter = true, bool lockTouch = true);
    void setEnabled(bool enabled, bool isFilter = true, bool lockTouch = true) {
        setLock(!enabled, isFilter, lockTouch);
    }

protected:
    void onUp(const Touch* touch) override;

private:
    bool needTouchAnimation_ = true;
};

} // namespace rollgrave::toolkit

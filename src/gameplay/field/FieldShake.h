#pragma once

#include "engine/display/DisplayObject.h"

namespace rollgrave::gameplay {

/// Rattles the field after a blast. It moves the pivot, so the field's own place is never disturbed.
class FieldShake {
public:
    explicit FieldShake(DisplayObject& field) : field_(field) {}

    /// Ignored while a shake runs. The device vibrates only when the player has the sound on.
    void start(bool needVibrate);
    /// One frame of the volley.
    void advance();
    /// Between volleys the field stands still; what is left of a shake plays in the next one.
    void rest() { field_.setPivot(0, 0); }

private:
    DisplayObject& field_;
    int framesLeft_ = 0;
};

} // namespace rollgrave::gameplay

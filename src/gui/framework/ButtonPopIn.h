#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// Makes the buttons of a window vanish, and later spring back one after another.
class ButtonPopIn {
public:
    /// The buttons anywhere in `container`, by their y in their own parents.
    static std::vector<toolkit::ClipPtr> getAllButtons(const Container& container);

    void setScaleToAllButtons(const Container& container, double scale);
    /// Back to the scale that each had when it was first set.
    void resetScaleToAllButtons(double seconds = 0.2);

private:
    std::vector<toolkit::ClipPtr> scaledButtons_;
};

} // namespace rollgrave::gui

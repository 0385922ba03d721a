#pragma once

#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gameplay {

/// The line across the bottom row that warns of a zombie one step from winning.
class DangerLine final : public toolkit::Clip {
public:
    bool isWarning() const { return warning_; }
    /// Fades the line in, with a sound, or out.
    void setWarning(bool warning);

private:
    bool warning_ = false;
    toolkit::ClipAnimPtr line_;
};

} // namespace rollgrave::gameplay

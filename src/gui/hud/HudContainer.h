#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The layer of the top and bottom bars and the offer icons; a level adds its own panels. Its units are the stage's.
class HudContainer final : public toolkit::Clip {
public:
    /// These fade from wherever the layer is. Once faded out it takes no touches.
    void show();
    void hide();
    /// Held, the layer is out of sight at once and stays so whatever `show` is asked; let go, it stays as it is.
    void holdBack(bool held);
    bool isHeldBack() const { return held_; }

private:
    void init() override;

    bool held_ = false;
};

} // namespace rollgrave::gui

#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The layer of the top and bottom bars and the offer icons; a level adds its own panels. Its units are the stage's.
class HudContainer final : public toolkit::Clip {
public:
    /// These fade from wherever the layer is. Once faded out it takes no touches.
    void show();
    void hide();

private:
    void init() override;
};

} // namespace rollgrave::gui

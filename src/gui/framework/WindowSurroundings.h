#pragma once

#include "core/ports/OptionalPort.h"

namespace rollgrave::gui {

/// Port: what the window framework asks of the screen around it. The root container provides it.
class WindowSurroundings : public core::OptionalPort<WindowSurroundings> {
public:
    /// Called repeatedly, also when nothing changes.
    virtual void showHud() {}
    virtual void hideHud() {}
    /// The pixels that the advert banner takes at the top of the stage.
    virtual int getTopBannerHeight() const { return 0; }
    /// The player tapped a window's tickets panel.
    virtual void showTicketsWindow() {}
};

} // namespace rollgrave::gui

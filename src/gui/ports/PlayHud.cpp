/*
 * Lets a play field reach its panels, the HUD layer, the banner height and the phone's vibration
 * through one interface.
 */
#include "gui/ports/PlayHud.h"

#include "gui/hud/HudContainer.h"
#include "gui/hud/Layout.h"
#include "gui/panels/FieldPanels.h"
#include "gui/screens/MainContainer.h"
#include "mobile/Mobile.h"
#include "mobile/system/Custom.h"

namespace rollgrave::gui {

// The root and its HUD layer must exist by now, since the layer is dereferenced here;
// `MainContainer::addLayers` creates it.
std::unique_ptr<gameplay::LevelPanels> PlayHud::createPanels(gameplay::GameContainer& field) {
    return std::make_unique<FieldPanels>(field, *core::Game::getMainContainer().getHudContainer());
}

Container& PlayHud::getHudContainer() {
    return *core::Game::getMainContainer().getHudContainer();
}

double PlayHud::getTopBannerHeight() const {
    return Layout::bannerHeight();
}

// Does nothing when there is no device object.
void PlayHud::vibrate(int milliseconds) {
    if (mobile::Custom* device = mobile::Mobile::getCustom()) {
        device->vibrate(milliseconds);
    }
}

} // namespace rollgrave::gui
